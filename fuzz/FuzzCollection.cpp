// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzCollection.h"

#include "CollectionLayout.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace qmfuzz {

const std::string &Root()
{
    static const std::string root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "qmfuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return root;
}

qm::CollectionPath Put(const qm::Bytes &path, const uint8_t *data, std::size_t size)
{
    const std::filesystem::path file =
        std::filesystem::path(Root()) / qm::layout::RelativeUtf8(path);
    std::filesystem::create_directories(file.parent_path());
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, data, size) != ssize_t(size))
        std::abort();
    close(fd);
    return {Root(), path};
}

} // namespace qmfuzz
