#pragma once

#include "Bytes.h"

#include <cstddef>

// Byte scans on the readers' hot path, sixteen bytes at a time where the CPU allows.
namespace qm::FastScan {

// Index of the first occurrence of `pattern` in `text`, or npos. Same answer as
// std::string_view::find, without restarting at every first byte that does not lead on.
std::size_t Find(BytesView text, BytesView pattern);

// Index of the first LF, CR or Ctrl-Z byte, or `size` when there is none.
std::size_t FindLineBreakOrEnd(const char *data, std::size_t size);

// Index of the first of the four bytes, or `size` when there is none.
std::size_t FindAnyOf(const char *data, std::size_t size, char a, char b, char c, char d);

// Index of the first CR from `from` on that is followed by a byte other than LF, or npos.
// A CR before an LF, or at the very end, only ends a line.
std::size_t FindLoneCr(BytesView text, std::size_t from);

} // namespace qm::FastScan
