#pragma once

#include "CollectionPath.h"

#include <cstddef>
#include <optional>

namespace qm {

// Reads a whole file through the collection's file operations. Raises IoFailure when the
// file cannot be opened; gives nothing when it was opened but could not be read whole: a
// read error, or more than `limit` bytes, so that a huge file never takes all memory.
std::optional<Bytes> ReadWholeFile(const CollectionPath &path, std::size_t limit);

} // namespace qm
