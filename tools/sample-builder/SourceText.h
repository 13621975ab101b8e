// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BuildError.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm::sample {

struct SourceLine
{
    SourcePlace place;
    std::string text; // UTF-8, without its line end
};

// Splits a UTF-8 source into lines. Rejects bytes that are not UTF-8 and control
// characters other than tab; a CR before a line's LF is dropped (a checkout with CR LF).
std::vector<SourceLine> SplitSourceLines(std::string_view content, const std::string &file);

// Reads and splits the file at `path`, naming it `file` in messages.
std::vector<SourceLine> ReadSourceLines(const std::filesystem::path &path, const std::string &file);

} // namespace qm::sample
