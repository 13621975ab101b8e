// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qm {

// The toolkit's accessibility bridge asks for the session bus. Where the user has none,
// libdbus starts one of its own (dbus-launch --autolaunch, where dbus-x11 is installed),
// which writes into the home folder and outlives the program. So where the user has no bus,
// the toolkit gets an address that libdbus refuses without trying anything; a bus the user
// has is kept, so that a screen reader still hears the window. Says whether the user has a
// bus. Call it before the application object is made.
bool KeepToTheUsersSessionBus();

} // namespace qm
