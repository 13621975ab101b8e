// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qm {

// The toolkit's bridge asks the desktop once, when it starts, whether accessibility is on,
// and never again: a screen reader switched on later would never hear the window. So where
// the user has a session bus, the bridge is kept on, and joins the accessibility bus as soon
// as that bus is there. A setting of the user's own is kept. Call it before the application
// object is made.
void KeepAccessibilityBridgeOn();

} // namespace qm
