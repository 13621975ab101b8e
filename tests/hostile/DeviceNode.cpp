// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceNode.h"

#include "Unprivileged.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace qmtest {
namespace {

// Removed at exit by the user that owns it.
struct Node
{
    std::filesystem::path path;
    ~Node()
    {
        if (path.empty())
            return;
        unlink(path.c_str());
        rmdir(path.parent_path().c_str());
    }
};

// A function static, so its destructor runs at normal exit and removes the device and then its
// folder.
Node &node()
{
    static Node made;
    return made;
}

} // namespace

void MakeDeviceNode()
{
    if (geteuid() != 0)
        return;
    // mkdtemp writes the final name over the X's, so the string must be writable.
    std::string folder =
        (std::filesystem::temp_directory_path() / "quillmoor-device-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return;
    const std::filesystem::path device = std::filesystem::path(folder) / "null";
    // Device 1, 3 is the null device on Linux. Both chowns are needed: removing the node later
    // takes write access to its folder.
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        chown(device.c_str(), NobodyId, NobodyId) != 0 ||
        chown(folder.c_str(), NobodyId, NobodyId) != 0) {
        unlink(device.c_str());
        rmdir(folder.c_str());
        return;
    }
    // Set only after every step succeeded, so a path that is not empty names a usable device.
    node().path = device;
}

const std::filesystem::path &DeviceNode()
{
    return node().path;
}

} // namespace qmtest
