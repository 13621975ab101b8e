// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace qm {

// The radio buttons' face built into the program: the Kai face's glyphs for their captions
// alone. Registers it on first use and gives its family; empty where it cannot be registered.
QString CaptionFaceFamily();

} // namespace qm
