// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SessionBus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

// A transport libdbus does not know: it fails to parse it and connects nowhere.
constexpr char NoBus[] = "disabled:";

// libdbus's own choice when no address is set: the user's bus socket in the runtime folder.
bool UserBusSocket()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    struct stat status = {};
    const std::string path = std::string(runtime) + "/bus";
    return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) &&
           status.st_uid == getuid();
}

} // namespace

bool KeepToTheUsersSessionBus()
{
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") || UserBusSocket())
        return true;
    setenv("DBUS_SESSION_BUS_ADDRESS", NoBus, 1);
    return false;
}

} // namespace qm
