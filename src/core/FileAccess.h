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

// Opens an existing regular file for reading only, beneath its collection folder (doc,
// pic, or DataRoot for a file directly in it), which is resolved once per open. Raises
// IoFailure with the program's codes: 2 missing file, 3 missing folder or an unknown
// DataRoot, 4 too many open files, 5 access denied (a folder, device, pipe or socket; a
// path whose collection part contains ".."; a link that leaves the collection folder, refused
// before anything outside is opened), 40 a link loop or a path that needs more links or more
// folders looked in ignoring letter case than one open allows, 123 a NUL byte in the path,
// 206 a path over 259 bytes.
// Raises FileTooLarge for a file over MaxCollectionFileBytes. Nothing but a regular file is
// ever opened: a FIFO or a device is found and refused without being opened.
FileDescriptor OpenForReading(const CollectionPath &path);

// Opens for reading the file that `found`, an O_PATH descriptor, names, when it is a regular
// file; anything else is refused without being opened. Raises IoFailure as OpenForReading,
// and FileTooLarge, naming `path`, for a file over MaxCollectionFileBytes.
FileDescriptor OpenFoundFile(const FileDescriptor &found, const CollectionPath &path);

// The program's code for an errno value of a failed open or read.
int IoCodeFromErrno(int error);

} // namespace qm
