// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Gbk.h"

#include "TextCodec.h"

#include <cstdio>
#include <unicode/utf16.h>

namespace qm::sample {
namespace {

// The converter substitutes what it cannot encode, so a character is taken only when its
// bytes decode back to it.
bool roundTrips(std::u16string_view text, const Bytes &bytes)
{
    return DecodeGbk(bytes) == text;
}

std::string describe(UChar32 code, std::u16string_view character)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
    return std::string(hex) + " \"" + ToUtf8(character) + "\"";
}

} // namespace

Bytes ToGbk(std::string_view utf8, const SourcePlace &place)
{
    const std::u16string text = FromUtf8(utf8);
    Bytes bytes = EncodeGbk(text);
    if (roundTrips(text, bytes))
        return bytes;
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 code;
        U16_NEXT(text.data(), i, length, code);
        const std::u16string_view character(text.data() + start, std::size_t(i - start));
        if (!roundTrips(character, EncodeGbk(character)))
            throw BuildError(place, describe(code, character) + " has no code page 936 form");
    }
    throw BuildError(place, "the text does not survive code page 936");
}

} // namespace qm::sample
