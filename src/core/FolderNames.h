// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The names in one folder, read once and kept in order ignoring ASCII letter case, so that a
// name in another letter case is found without reading the folder again.
class FolderNames
{
public:
    // Reads the names in the open folder `folder`, which may be an O_PATH descriptor. None
    // when the folder cannot be read.
    static std::optional<FolderNames> Read(int folder);

    // The name that equals `name` ignoring ASCII letter case, as the system the collections
    // come from does; the smallest such name when there are several, so the choice does not
    // depend on the folder's order.
    std::optional<std::string> FindIgnoringCase(std::string_view name) const;

    std::size_t size() const { return starts_.size(); }

private:
    std::string_view at(std::size_t start) const;

    std::string names_;               // every name, each followed by a NUL
    std::vector<std::size_t> starts_; // where each name starts in names_, in order
};

} // namespace qm
