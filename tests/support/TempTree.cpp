// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TempTree.h"

#include "CollectionLayout.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace qmtest {

TempTree::TempTree()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
}

TempTree::~TempTree()
{
    std::error_code ignored;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
}

std::string TempTree::dataRoot() const
{
    return root_.string(); // mkdtemp names are ASCII, the same bytes in every code page
}

std::filesystem::path TempTree::write(std::string_view relative, std::string_view bytes) const
{
    const std::filesystem::path path = root_ / std::filesystem::path(std::string(relative));
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    return path;
}

std::filesystem::path TempTree::mkdir(std::string_view relative) const
{
    const std::filesystem::path path = root_ / std::filesystem::path(std::string(relative));
    std::filesystem::create_directories(path);
    return path;
}

qm::CollectionPath TempTree::put(const qm::Bytes &path, std::string_view bytes) const
{
    write(qm::layout::RelativeUtf8(path), bytes);
    return {dataRoot(), path};
}

std::filesystem::path TempTree::at(const qm::Bytes &path) const
{
    return root_ / qm::layout::RelativeUtf8(path);
}

} // namespace qmtest
