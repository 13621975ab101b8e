// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"

#include <string>
#include <string_view>

// How a collection path names a file here. DataRoot is the file system's own bytes and is
// kept as it is; the collection's part (code page 936 bytes, backslash separators) is
// converted to UTF-8 with '/' separators.
namespace qm {

// The path as the user reads it, with the native separators.
std::u16string DisplayPath(const CollectionPath &path);

// The collection's part with '/' separators, as UTF-8.
std::string NativeRest(BytesView rest);

// True when any component of a collection part converted by NativeRest is "..": '.' and
// '/' convert to themselves and no other character holds their bytes.
bool NativeRestClimbsOut(std::string_view nativeRest);

} // namespace qm
