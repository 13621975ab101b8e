// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace qm {

// The caption of the task bar entry and of every message box.
inline QString ApplicationTitle()
{
    return QStringLiteral("Quillmoor");
}

} // namespace qm
