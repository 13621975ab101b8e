#pragma once

#include "CollectionPath.h"

namespace qm {

// The longest path, in bytes, the collection's file operations accept.
inline constexpr std::size_t MaxPathBytes = 259;

// Opens an existing regular file for reading only and gives its descriptor. Raises
// IoFailure with the program's codes: 2 missing file, 3 missing folder, 4 too many open
// files, 5 access denied (a folder or device counts as denied, as does a path whose
// collection part contains ".."), 123 a NUL byte in the path, 206 a path over 259 bytes.
int OpenForReading(const CollectionPath &path);

// The program's code for an errno value of a failed open or read.
int IoCodeFromErrno(int error);

} // namespace qm
