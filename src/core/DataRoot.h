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

// What DataRoot holds until it is derived: no path, and every open refuses it, so a program
// that could not find its own folder reads nothing, not even from the system's root.
inline const Bytes UnknownDataRoot(1, '\0');

// The same for the running program, from /proc/self/exe. Raises IoFailure when the system
// cannot give that path (an install path longer than the kernel reports, for one).
Bytes DeriveDataRoot();

} // namespace qm
