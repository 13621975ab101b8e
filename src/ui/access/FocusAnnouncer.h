// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qm {

// Assistive tools learn where the focus is only from the toolkit's focus events, and the
// toolkit sends none for the focus a window takes before a tool listens. So when tools
// start to listen, the control with the focus is announced once; otherwise the first move
// of the focus would come without the loss of the one before, and tools would see two
// controls focused. Call it once; it lasts for the process.
void AnnounceFocusWhenToolsListen();

} // namespace qm
