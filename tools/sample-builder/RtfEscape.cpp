// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfEscape.h"

#include "Gbk.h"
#include "TextCodec.h"

#include <cstdint>
#include <cstdio>

namespace qm::sample {
namespace {

std::string hexEscapes(const Bytes &gbk)
{
    std::string out;
    for (const char c : gbk) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\'%02x", static_cast<unsigned char>(c));
        out += escape;
    }
    return out;
}

std::string unicodeEscapes(std::u16string_view text)
{
    std::string out;
    for (const char16_t unit : text)
        out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
    return out;
}

} // namespace

std::string EscapeRtf(std::string_view utf8, RtfEscapes escapes, const SourcePlace &place)
{
    ToGbk(utf8, place); // every character must exist in the collection's code page
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += utf8[i++];
            continue;
        }
        std::size_t end = i + 1;
        while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80)
            ++end;
        const std::string_view run = utf8.substr(i, end - i);
        out += escapes == RtfEscapes::Hex ? hexEscapes(ToGbk(run, place))
                                          : unicodeEscapes(FromUtf8(run));
        i = end;
    }
    return out;
}

} // namespace qm::sample
