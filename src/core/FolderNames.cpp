// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace qm {
namespace {

unsigned char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? (unsigned char)(c - 'A' + 'a') : (unsigned char)c;
}

// Ignoring letter case, then byte by byte, so names equal but for their case lie together,
// the smallest first.
bool foldedLess(std::string_view a, std::string_view b)
{
    const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char p, char q) { return folded(p) == folded(q); });
    if (x == a.end() || y == b.end())
        return a.size() < b.size();
    return folded(*x) < folded(*y);
}

bool ordered(std::string_view a, std::string_view b)
{
    if (foldedLess(a, b))
        return true;
    return !foldedLess(b, a) && a < b;
}

struct DirCloser
{
    void operator()(DIR *dir) const { closedir(dir); }
};

} // namespace

std::optional<FolderNames> FolderNames::Read(int folder)
{
    // The listing needs a descriptor of its own that can read: the folder's may be O_PATH.
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return std::nullopt;
    const std::unique_ptr<DIR, DirCloser> dir(fdopendir(listing));
    if (!dir) {
        close(listing);
        return std::nullopt;
    }
    FolderNames names;
    for (;;) {
        errno = 0;
        const dirent *entry = readdir(dir.get());
        if (!entry)
            break;
        names.starts_.push_back(names.names_.size());
        names.names_.append(entry->d_name, std::strlen(entry->d_name) + 1);
    }
    if (errno != 0) // part of a listing would be kept as if it were all
        return std::nullopt;
    std::sort(names.starts_.begin(), names.starts_.end(),
              [&](std::size_t a, std::size_t b) { return ordered(names.at(a), names.at(b)); });
    return names;
}

std::optional<std::string> FolderNames::FindIgnoringCase(std::string_view name) const
{
    const auto found = std::lower_bound(
        starts_.begin(), starts_.end(), name,
        [&](std::size_t start, std::string_view n) { return foldedLess(at(start), n); });
    if (found == starts_.end() || foldedLess(name, at(*found)))
        return std::nullopt;
    return std::string(at(*found));
}

std::string_view FolderNames::at(std::size_t start) const
{
    return names_.c_str() + start;
}

} // namespace qm
