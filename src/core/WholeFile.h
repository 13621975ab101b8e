// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"

#include <cstddef>
#include <optional>

namespace qm {

// The bytes each read brings in while the file is no longer than its size said; the search
// for an end byte goes a piece at a time.
inline constexpr std::size_t WholeFilePieceBytes = 256 * 1024;

// Reads a whole file through the collection's file operations. Raises IoFailure when the
// file cannot be opened, and FileTooLarge when it holds or grows to more than `limit`
// bytes (never more than MaxCollectionFileBytes), so that a huge file never takes all
// memory; gives nothing when it was opened but a read failed.
std::optional<Bytes> ReadWholeFile(const CollectionPath &path, std::size_t limit);

// The same, but only up to the file's first byte `end`, when it holds one: that byte and the
// rest are left out, and the rest is never read.
std::optional<Bytes> ReadWholeFileUpTo(const CollectionPath &path, std::size_t limit, char end);

} // namespace qm
