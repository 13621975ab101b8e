// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

namespace qm {

// A path into the collection: `root` is DataRoot, the file system's own bytes; `rest` is
// built from constants and collection data (code page 936, backslash separators) and
// starts with a backslash. Keeping the two apart lets the file layer convert only `rest`
// and refuse one that would climb out of the collection.
struct CollectionPath
{
    Bytes root;
    Bytes rest;
};

} // namespace qm
