// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qm {

// Makes the toolkit describe the topic list, the drop-down list and the panes to assistive
// tools through the program's own accessible classes. Call it before anything asks for their
// interfaces: the toolkit keeps the first interface it made for a widget.
void InstallAccessibleClasses();

} // namespace qm
