// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionFolder.h"

#include "CaseLookups.h"
#include "FileAccess.h"
#include "IoFailure.h"

#include <cerrno>
#include <fcntl.h>

namespace qm {
namespace {

constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
const std::string Slash = "/"; // an empty DataRoot: the system's root

FileDescriptor openFolder(const std::string &path)
{
    return FileDescriptor(open(path.c_str(), FolderFlags));
}

std::string after(const std::string &text, std::size_t from)
{
    const auto start = from == std::string::npos ? from : text.find_first_not_of('/', from);
    return start == std::string::npos ? std::string() : text.substr(start);
}

FileDescriptor openDataRoot(const std::string &top)
{
    FileDescriptor root = openFolder(top);
    if (!root)
        throw IoFailure(errno == ENOENT ? IoCode::PathNotFound : IoCodeFromErrno(errno));
    return root;
}

// The folder named in another letter case: looked up in DataRoot's own listing.
FileDescriptor openIgnoringCase(const std::string &top, const std::string &name)
{
    const FileDescriptor root = openDataRoot(top);
    const auto found = CaseLookups().find(root.get(), name);
    if (!found)
        throw IoFailure(IoCode::PathNotFound);
    FileDescriptor folder(openat(root.get(), found->c_str(), FolderFlags));
    if (!folder)
        throw IoFailure(IoCodeFromErrno(errno));
    return folder;
}

} // namespace

CollectionFolder OpenCollectionFolder(const Bytes &root, const std::string &nativeRest)
{
    const std::string &top = root.empty() ? Slash : root;
    const auto first = nativeRest.find_first_not_of('/');
    const auto slash = first == std::string::npos ? first : nativeRest.find('/', first);
    if (slash == std::string::npos)
        return {openDataRoot(top), after(nativeRest, first)};
    // DataRoot and the folder in one resolution; a link at the folder is followed.
    std::string named = root + '/';
    named.append(nativeRest, first, slash - first);
    FileDescriptor folder = openFolder(named);
    if (!folder && errno != ENOENT)
        throw IoFailure(IoCodeFromErrno(errno));
    if (!folder)
        folder = openIgnoringCase(top, nativeRest.substr(first, slash - first));
    return {std::move(folder), after(nativeRest, slash)};
}

} // namespace qm
