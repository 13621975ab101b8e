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

} // namespace qm::FastScan
