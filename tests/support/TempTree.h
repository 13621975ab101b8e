// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qmtest {

// A folder under the system's temporary folder, removed with the object. Files are
// written byte for byte.
class TempTree
{
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree &) = delete;
    TempTree &operator=(const TempTree &) = delete;

    const std::filesystem::path &root() const { return root_; }
    // The root as the program's DataRoot: the file system's own bytes.
    std::string dataRoot() const;

    // Writes `bytes` to `relative` (UTF-8, '/' separated), creating folders on the way.
    std::filesystem::path write(std::string_view relative, std::string_view bytes) const;
    std::filesystem::path mkdir(std::string_view relative) const;
    // Writes `bytes` to the collection file at `path` (a layout path whose names are ASCII or
    // UTF-8) and gives the path the readers open.
    qm::CollectionPath put(const qm::Bytes &path, std::string_view bytes) const;
    // Where the collection file at `path` lies here.
    std::filesystem::path at(const qm::Bytes &path) const;

private:
    std::filesystem::path root_;
};

} // namespace qmtest
