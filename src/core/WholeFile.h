#pragma once

#include "CollectionPath.h"

#include <cstddef>

namespace qm {

// Reads a whole file through the collection's file operations. Raises IoFailure when it
// cannot be opened or read, and when it holds more than `limit` bytes (code 8, not enough
// memory), so a huge file never takes all memory.
Bytes ReadWholeFile(const CollectionPath &path, std::size_t limit);

} // namespace qm
