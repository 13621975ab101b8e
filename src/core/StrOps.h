// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <cstddef>
#include <cstdint>

// The string operations the readers are described in. Positions are 1-based byte
// positions; 0 means "not found". Comparisons are exact bytes.
namespace qm {

using Position = std::ptrdiff_t;

// Bytes from position `start` on, at most `count` of them; a start below 1 counts as 1.
Bytes Copy(BytesView text, Position start, Position count);
// The same bytes, left where they are.
BytesView CopyView(BytesView text, Position start, Position count);

// Position of the leftmost occurrence of `pattern`, 0 when none or the pattern is empty.
Position Pos(BytesView pattern, BytesView text);

// `text` with the first occurrence of `oldPattern` replaced by `newText`.
Bytes ReplaceOnce(BytesView text, BytesView oldPattern, BytesView newText);

// Replaces every occurrence from left to right. Equal to calling ReplaceOnce until Pos finds
// nothing whenever `newText` cannot take part in a new occurrence, which callers must ensure.
Bytes ReplaceEach(BytesView text, BytesView oldPattern, BytesView newText);

// `text` without the bytes of value 32 or less at either end.
Bytes Trim(BytesView text);
BytesView TrimView(BytesView text);

// Number of bytes before the first NUL byte.
std::size_t NulLength(BytesView text);

// Decimal digits, with a minus sign when negative.
Bytes DecimalText(std::int32_t value);

} // namespace qm
