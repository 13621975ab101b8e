// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <string_view>

namespace qm {

// The folder that holds the executable, without a final separator. It keeps the file
// system's own bytes: no decoding, so a folder name that is not UTF-8, or holds a
// backslash, still names the same folder. Unlike the rest of a collection path, it is not
// code page 936 text.
Bytes DataRootFromExePath(std::string_view nativeExePath);

// The same for the running program, from /proc/self/exe.
Bytes DeriveDataRoot();

} // namespace qm
