// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolkitKeys.h"

#include <QKeyEvent>

namespace qm {

bool IsToolkitOnlyKey(const QKeyEvent &key)
{
    return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll);
}

} // namespace qm
