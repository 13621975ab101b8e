// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FolderNames.h"

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qm {

// The lookups ignoring letter case of one open of a collection file. Each folder's names are
// read at most once, and not at all where an earlier open read them and the folder has not
// changed since; so `..` in links cannot make a big folder be read again and again. At most
// MaxFoldersPerOpen folders are looked in.
class CaseLookups
{
public:
    // Far more than a collection's paths go through, few enough to bound the reading.
    static constexpr std::size_t MaxFoldersPerOpen = 64;

    // The entry of the open folder `folder` that equals `name` ignoring ASCII letter case, as
    // FolderNames finds it; none when there is none or the folder cannot be read. Raises
    // IoFailure with the code of too many links past MaxFoldersPerOpen folders.
    std::optional<std::string> find(int folder, const std::string &name);

private:
    struct Folder
    {
        dev_t device;
        ino_t inode;
        std::shared_ptr<const FolderNames> names; // null when it cannot be read
    };

    std::vector<Folder> folders_;
};

} // namespace qm
