// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"
#include "FileDescriptor.h"

#include <cstddef>
#include <fcntl.h>

namespace qm {

// The longest path, in bytes, the collection's file operations accept.
inline constexpr std::size_t MaxPathBytes = 259;

// The largest collection file read, far above any real one.
inline constexpr std::size_t MaxCollectionFileBytes = 64u << 20;

// How a collection file is opened. O_NONBLOCK: opening a FIFO must not wait for a writer;
// regular files ignore it.
inline constexpr int ReadOpenFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// Opens an existing regular file for reading only, beneath its collection folder (doc,
// pic, or DataRoot for a file directly in it), which is resolved once per open. Raises
// IoFailure with the program's codes: 2 missing file, 3 missing folder or an unknown
// DataRoot, 4 too many open files, 5 access denied (a folder, device, pipe or socket; a
// path whose collection part contains ".."; a link that leaves the collection folder, refused
// before anything outside is opened), 123 a NUL byte in the path, 206 a path over 259 bytes.
// Raises FileTooLarge for a file over MaxCollectionFileBytes.
FileDescriptor OpenForReading(const CollectionPath &path);

// The program's code for an errno value of a failed open or read.
int IoCodeFromErrno(int error);

} // namespace qm
