// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseLookups.h"

#include "FileAccess.h"
#include "FolderNamesCache.h"
#include "IoFailure.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace qm {

// Keeps one entry per folder looked in, known by device and inode, and answers later lookups there
// from its stored names.
std::optional<std::string> CaseLookups::find(int folder, const std::string &name)
{
    struct stat st
    {
    };
    if (fstat(folder, &st) != 0)
        return std::nullopt;
    auto seen = std::find_if(folders_.begin(), folders_.end(), [&](const Folder &f) {
        return f.device == st.st_dev && f.inode == st.st_ino;
    });
    if (seen == folders_.end()) {
        // 64 folders fit; a 65th new one raises, while those already held still answer.
        if (folders_.size() == MaxFoldersPerOpen)
            throw IoFailure(IoCodeFromErrno(ELOOP));
        // Null names are stored too, so an unreadable folder is not tried again.
        folders_.push_back({st.st_dev, st.st_ino, CachedFolderNames(folder, st)});
        // The insertion may have moved the entries, so the old iterator cannot be used.
        seen = folders_.end() - 1;
    }
    if (!seen->names)
        return std::nullopt;
    return seen->names->FindIgnoringCase(name);
}

} // namespace qm
