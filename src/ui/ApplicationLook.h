// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qm {

// The program's style and its font mapping, in the order they need: a new style resets the
// controls' fonts. For the program and for everything that draws its window.
void InstallApplicationLook();

} // namespace qm
