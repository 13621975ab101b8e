// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CategorySource.h"

#include <string>
#include <string_view>

namespace qm::sample {

// Rich text with every character outside ASCII written as an escape, so the file is ASCII
// whatever reads it. Hex gives the character's code page 936 bytes as \'hh; Unicode gives
// \uN? (N a signed 16-bit number, '?' the one fallback character of \uc1).
std::string EscapeRtf(std::string_view utf8, RtfEscapes escapes, const SourcePlace &place);

} // namespace qm::sample
