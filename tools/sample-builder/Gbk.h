// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BuildError.h"
#include "Bytes.h"

#include <string_view>

namespace qm::sample {

// The code page 936 bytes of UTF-8 text, through the program's own converter. A character
// that has no code page 936 form (or only a look-alike) is a BuildError naming it.
Bytes ToGbk(std::string_view utf8, const SourcePlace &place);

} // namespace qm::sample
