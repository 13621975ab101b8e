// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace qm {

// The window places itself on the screen, which an X server allows and a Wayland compositor
// does not: there the compositor decides. So where an X server is reachable (XWayland in a
// Wayland session) the window opens on it; where none is, it opens on Wayland. A platform the
// user chose through QT_QPA_PLATFORM always wins.
// Gives the platform to ask Qt for, or nullptr to leave the choice as it is.
const char *PreferredPlatform(const char *userChoice, const char *display,
                              const char *waylandDisplay);

// Whether the environment names a display to open, or a platform that needs none.
bool DisplayNamed();

// Sets QT_QPA_PLATFORM by that rule from the process environment; call it before the
// application object is made.
void ChooseDisplayPlatform();

// The X display that the chosen platform would open and that does not answer, or nothing
// when it answers or another platform is chosen. The toolkit aborts on such a display, so
// the program asks first; the connection that asked stays open until the process ends.
std::optional<std::string> UnreachableXDisplay();

} // namespace qm
