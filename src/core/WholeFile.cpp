// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeFile.h"

#include "FileAccess.h"
#include "FileTooLarge.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

// The C library maps a buffer this large afresh for every file, and faulting it in 4 KB at a
// time costs more than reading the file; in 2 MB pages the cost per MB stays that of a small
// file. Only a hint: without transparent huge pages nothing changes.
void preferLargePages(Bytes &buffer)
{
    constexpr std::size_t FreshlyMapped = 32u << 20;
    if (buffer.capacity() < FreshlyMapped)
        return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = (std::uintptr_t(buffer.data()) + page - 1) & ~(page - 1);
    const auto end = (std::uintptr_t(buffer.data()) + buffer.capacity()) & ~(page - 1);
    madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

// Reads the next piece onto the end of `content`: while the file is shorter than its size said,
// straight into the buffer, which has room for that size; past it (the read that finds the end,
// or a file that grew) through a small buffer, so that the large one is never copied to grow.
ssize_t readPiece(int fd, Bytes &content, std::size_t expected)
{
    const std::size_t have = content.size();
    if (have >= expected) {
        char extra[64 * 1024];
        const ssize_t n = ::read(fd, extra, sizeof extra);
        if (n > 0)
            content.append(extra, std::size_t(n));
        return n;
    }
    content.resize(have + std::min(WholeFilePieceBytes, expected - have));
    const ssize_t n = ::read(fd, content.data() + have, content.size() - have);
    content.resize(have + std::size_t(std::max<ssize_t>(n, 0)));
    return n;
}

// Each piece is searched for `end` while it is still in the cache.
std::optional<Bytes> readWhole(const CollectionPath &path, std::size_t limit,
                               std::optional<char> end)
{
    limit = std::min(limit, MaxCollectionFileBytes);
    const FileDescriptor file = OpenForReading(path);
    struct stat st
    {
    };
    if (fstat(file.get(), &st) != 0)
        return std::nullopt;
    const auto expected = std::size_t(st.st_size);
    if (expected > limit)
        throw FileTooLarge(path, limit);
    Bytes content;
    content.reserve(expected);
    preferLargePages(content);
    for (;;) {
        const std::size_t have = content.size();
        const ssize_t n = readPiece(file.get(), content, expected);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return content;
        if (content.size() > limit) // the file grew while it was read
            throw FileTooLarge(path, limit);
        if (end) {
            if (const void *found = std::memchr(content.data() + have, *end, std::size_t(n))) {
                content.resize(std::size_t(static_cast<const char *>(found) - content.data()));
                return content;
            }
        }
    }
}

} // namespace

std::optional<Bytes> ReadWholeFile(const CollectionPath &path, std::size_t limit)
{
    return readWhole(path, limit, std::nullopt);
}

std::optional<Bytes> ReadWholeFileUpTo(const CollectionPath &path, std::size_t limit, char end)
{
    return readWhole(path, limit, end);
}

} // namespace qm
