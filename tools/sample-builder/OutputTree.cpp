// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputTree.h"

#include "BuildError.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace qm::sample {
namespace {

namespace fs = std::filesystem;

bool holds(const fs::path &path, const Bytes &bytes)
{
    std::error_code error;
    if (fs::file_size(path, error) != bytes.size() || error)
        return false;
    std::ifstream in(path, std::ios::binary);
    const Bytes old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return old == bytes;
}

} // namespace

OutputTree::OutputTree(std::filesystem::path root) : root_(std::move(root)) {}

void OutputTree::Write(const std::string &relative, const Bytes &bytes)
{
    const fs::path path = (root_ / relative).lexically_normal();
    if (!written_.insert(path).second)
        throw BuildError({path.string(), 0}, "written twice");
    if (holds(path, bytes))
        return;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw BuildError({path.string(), 0}, "cannot be written");
}

void OutputTree::RemoveOthersUnder(const std::string &relative) const
{
    const fs::path folder = (root_ / relative).lexically_normal();
    if (!fs::exists(folder))
        return;
    std::vector<fs::path> stale;
    std::vector<fs::path> folders;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory())
            folders.push_back(entry.path());
        else if (!written_.contains(entry.path().lexically_normal()))
            stale.push_back(entry.path());
    }
    for (const fs::path &path : stale)
        fs::remove(path);
    // Deepest first, so that a folder emptied by its subfolders goes too.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        if (fs::is_empty(*it))
            fs::remove(*it);
}

} // namespace qm::sample
