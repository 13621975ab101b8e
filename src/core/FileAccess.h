// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"
#include "FileDescriptor.h"

#include <cstddef>

namespace qm {

// The longest path, in bytes, the collection's file operations accept.
inline constexpr std::size_t MaxPathBytes = 259;

// The largest collection file read, far above any real one.
inline constexpr std::size_t MaxCollectionFileBytes = 64u << 20;

// Opens an existing regular file for reading only. Raises IoFailure with the program's
// codes: 2 missing file, 3 missing folder, 4 too many open files, 5 access denied (a
// folder, device, pipe or socket; a path whose collection part contains ".."; a file whose
// real path lies outside the real path of its collection folder, such as doc or pic),
// 123 a NUL byte in the path, 206 a path over 259 bytes. Raises FileTooLarge for a file
// over MaxCollectionFileBytes.
FileDescriptor OpenForReading(const CollectionPath &path);

// The program's code for an errno value of a failed open or read.
int IoCodeFromErrno(int error);

} // namespace qm
