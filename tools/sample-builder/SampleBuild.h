// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

namespace qm::sample {

// Builds the collection from the sample's source folder (forum/01.txt on, one file per
// forum page; one folder per category under new/) into `runtimeDir`/doc, every file in code page
// 936. Raises BuildError for a source it will not turn into collection files.
void BuildSample(const std::filesystem::path &sourceDir, const std::filesystem::path &runtimeDir);

// The source of forum page `page`, relative to the source folder: forum/01.txt for page 1.
std::string ForumSourceFile(int page);

} // namespace qm::sample
