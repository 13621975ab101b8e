// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <filesystem>
#include <set>
#include <string>

namespace qm::sample {

// The files one run of the builder writes under a folder. A file whose bytes are already
// right is left alone, so its time stamp says when its content last changed.
class OutputTree
{
public:
    explicit OutputTree(std::filesystem::path root);

    // `relative` is '/' separated, in the file system's spelling (UTF-8).
    void Write(const std::string &relative, const Bytes &bytes);

    // Removes what an earlier run wrote under `relative` and this run did not: the
    // collection then holds exactly what its source holds.
    void RemoveOthersUnder(const std::string &relative) const;

private:
    std::filesystem::path root_;
    std::set<std::filesystem::path> written_;
};

} // namespace qm::sample
