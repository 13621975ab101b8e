// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <string>

// Windows code pages as rich text names them, and how their bytes become Unicode.
namespace qm {

inline constexpr int WesternCodePage = 1252;

// The code page of a font's \fcharset; `documentCodePage` for the default charset and for
// charsets this table does not know.
int CodePageForCharset(int charset, int documentCodePage);

// Decodes bytes in a code page through ICU; unknown code pages decode as 1252.
std::u16string DecodeInCodePage(BytesView bytes, int codePage);

// Which raw bytes start a double-byte character, so that its trail byte is never taken for
// markup (GBK and Big5 trail bytes include '\', '{' and '}').
enum class LeadBytes
{
    None,
    Wide,     // 0x81-0xFE: GBK, Big5, Unified Hangul
    ShiftJis, // 0x81-0x9F and 0xE0-0xFC
};

LeadBytes LeadBytesOf(int codePage);

constexpr bool IsLeadByte(LeadBytes scheme, unsigned char byte)
{
    switch (scheme) {
    case LeadBytes::Wide:
        return byte >= 0x81 && byte <= 0xFE;
    case LeadBytes::ShiftJis:
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case LeadBytes::None:
        break;
    }
    return false;
}

} // namespace qm
