// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <array>
#include <cstddef>

// Byte scans on the readers' hot path, sixteen bytes at a time, or 32 where the CPU has AVX2.
namespace qm::FastScan {

// Index of the first occurrence of `pattern` in `text`, or npos. Same answer as
// std::string_view::find, without restarting at every first byte that does not lead on.
std::size_t Find(BytesView text, BytesView pattern);

// Index of the first LF, CR or Ctrl-Z byte, or `size` when there is none.
std::size_t FindLineBreakOrEnd(const char *data, std::size_t size);

// Index of the first of the four bytes, or `size` when there is none.
std::size_t FindAnyOf(const char *data, std::size_t size, char a, char b, char c, char d);

// Two bytes: a marker's first two.
using Pair = std::array<char, 2>;

// Index of the first place from `from` on where `a` or `b` stands, or a CR followed by a byte
// other than LF; npos when there is none. A CR before an LF, or at the very end, only ends a
// line.
std::size_t FindPairOrLoneCr(BytesView text, std::size_t from, Pair a, Pair b);

} // namespace qm::FastScan
