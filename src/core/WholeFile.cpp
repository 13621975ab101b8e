// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeFile.h"

#include "FileAccess.h"
#include "FileTooLarge.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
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

} // namespace

std::optional<Bytes> ReadWholeFile(const CollectionPath &path, std::size_t limit)
{
    limit = std::min(limit, MaxCollectionFileBytes);
    const FileDescriptor file = OpenForReading(path);
    struct stat st
    {
    };
    if (fstat(file.get(), &st) != 0)
        return std::nullopt;
    if (std::size_t(st.st_size) > limit)
        throw FileTooLarge(path, limit);
    Bytes content;
    content.reserve(std::size_t(st.st_size));
    preferLargePages(content);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return content;
        if (content.size() + std::size_t(n) > limit) // the file grew while it was read
            throw FileTooLarge(path, limit);
        content.append(buffer, std::size_t(n));
    }
}

} // namespace qm
