// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"
#include "global.h"

#include <cstdint>

// The category index file: records of a title line ("n,title,..."), body lines, and a line
// holding "END>".
namespace qm {

// Fills CategoryItems from slot 1 and sets CategoryItemCount. A file that cannot be opened
// gives a count of 0.
void ReadIndex1(Global &global, const CollectionPath &index);

// Field n (from 1) of `s`, whose fields are divided by `separator`; the text ends at its
// first NUL byte. Empty when the text has at most one byte, when n is below 1, when the
// separator is NUL or when there are fewer than n - 1 separators.
Bytes GetStr(BytesView s, std::int32_t n, char separator);

} // namespace qm
