// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qmtest {

// The opens of files and folders as the kernel reports them, from any process: an open with
// O_PATH, which only finds a file, is not reported. A folder counts as opened when it is
// opened itself, as for reading its names, not when a file in it is.
class OpenWatch
{
public:
    OpenWatch();
    ~OpenWatch();
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    // False when `path` cannot be watched.
    bool watch(const std::filesystem::path &path);

    // The file names of what was opened since the last call, one for each open; the kernel
    // merges an open into the one before it only while both are open at once.
    std::vector<std::string> opened();

private:
    int fd_;
    std::map<int, std::string> names_;
};

} // namespace qmtest
