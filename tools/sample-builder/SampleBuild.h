#pragma once

#include <filesystem>

namespace qm::sample {

// Builds the collection from the sample's source folder (forum/01.txt on, one file per
// forum page; one folder per category under new/) into `runtimeDir`/doc, every file in code page
// 936. Raises BuildError for a source it will not turn into collection files.
void BuildSample(const std::filesystem::path &sourceDir, const std::filesystem::path &runtimeDir);

} // namespace qm::sample
