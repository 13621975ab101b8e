// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayPlatform.h"

#include <cstdlib>

namespace qm {

namespace {

bool set(const char *value)
{
    return value && *value;
}

bool setInEnvironment(const char *name)
{
    return set(std::getenv(name));
}

} // namespace

const char *PreferredPlatform(const char *userChoice, const char *display,
                              const char *waylandDisplay)
{
    if (set(userChoice))
        return nullptr;
    if (set(display))
        return "xcb";
    // Qt would try X11 first outside a session that calls itself Wayland.
    if (set(waylandDisplay))
        return "wayland";
    return nullptr;
}

bool DisplayNamed()
{
    return setInEnvironment("DISPLAY") || setInEnvironment("WAYLAND_DISPLAY") ||
           setInEnvironment("QT_QPA_PLATFORM");
}

void ChooseDisplayPlatform()
{
    if (const char *platform = PreferredPlatform(
            std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")))
        setenv("QT_QPA_PLATFORM", platform, 1);
}

} // namespace qm
