#pragma once

#include "CollectionPath.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A scratch collection for the fuzzers: one folder per process, where each input is
// written to the file a reader opens.
namespace qmfuzz {

const std::string &Root();
// Writes the input to `relative` under the root ('/' separated) and gives its path.
qm::CollectionPath Put(const std::string &relative, const uint8_t *data, std::size_t size);

} // namespace qmfuzz
