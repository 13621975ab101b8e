// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayPlatform.h"

#include <cstdlib>
#include <memory>
#include <string_view>
#include <xcb/xcb.h>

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

// "xcb", or "xcb:" followed by the plugin's options.
bool isX11(std::string_view platform)
{
    return platform == "xcb" || platform.starts_with("xcb:");
}

struct Disconnect
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// An X server that resets when its last client leaves (Xvfb, a bare xinit session) would
// reset as the probe left, just while the toolkit connects, and the toolkit aborts. So the
// probe's connection stays open until the process ends, long after the toolkit has its own.
bool answers(const char *display)
{
    Connection connection(xcb_connect(display, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0)
        return false;
    static Connection held;
    held = std::move(connection);
    return true;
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

std::optional<std::string> UnreachableXDisplay()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !isX11(platform))
        return std::nullopt;
    const char *display = std::getenv("DISPLAY");
    if (answers(display))
        return std::nullopt;
    return std::string(display ? display : "");
}

void ChooseDisplayPlatform()
{
    if (const char *platform = PreferredPlatform(
            std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")))
        setenv("QT_QPA_PLATFORM", platform, 1);
}

} // namespace qm
