// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfCodePages.h"

#include "TextCodec.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qm {
namespace {

constexpr int SymbolCharset = 2;

// Charsets of the font table that name a code page of their own; 1 (default) and anything
// unknown follow the document.
constexpr std::array<std::pair<int, int>, 17> CharsetCodePages{{
    {0, 1252},
    {77, 10000},
    {128, 932},
    {129, 949},
    {134, 936},
    {136, 950},
    {161, 1253},
    {162, 1254},
    {163, 1258},
    {177, 1255},
    {178, 1256},
    {186, 1257},
    {204, 1251},
    {222, 874},
    {238, 1250},
    {255, 437},
    // Symbol fonts draw their own glyphs at the byte values; Latin-1 keeps them visible.
    {SymbolCharset, 1252},
}};

// ICU converter names. A fixed table keeps the converter cache bounded whatever numbers a
// document carries.
constexpr std::array<std::pair<int, const char *>, 20> Converters{{
    {437, "ibm-437"},           {850, "ibm-850"},       {874, "windows-874"},
    {932, "ibm-943_P15A-2003"}, {936, "windows-936"},   {949, "windows-949"},
    {950, "windows-950"},       {1250, "windows-1250"}, {1251, "windows-1251"},
    {1252, "windows-1252"},     {1253, "windows-1253"}, {1254, "windows-1254"},
    {1255, "windows-1255"},     {1256, "windows-1256"}, {1257, "windows-1257"},
    {1258, "windows-1258"},     {10000, "macintosh"},   {20936, "windows-936"},
    {54936, "gb18030"},         {65001, "UTF-8"},
}};

const char *converterName(int codePage)
{
    for (const auto &[number, name] : Converters) {
        if (number == codePage)
            return name;
    }
    return "windows-1252";
}

// Printable ASCII is the same in every code page of the table; most text is nothing else,
// and it needs no converter.
bool printableAscii(BytesView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

} // namespace

int CodePageForCharset(int charset, int documentCodePage)
{
    for (const auto &[number, codePage] : CharsetCodePages) {
        if (number == charset)
            return codePage;
    }
    return documentCodePage;
}

std::u16string DecodeInCodePage(BytesView bytes, int codePage)
{
    if (printableAscii(bytes))
        return std::u16string(bytes.begin(), bytes.end());
    if (codePage == 936)
        return DecodeGbk(bytes);
    return DecodeCodePage(bytes, converterName(codePage));
}

LeadBytes LeadBytesOf(int codePage)
{
    switch (codePage) {
    case 936:
    case 949:
    case 950:
    case 20936:
    case 54936:
        return LeadBytes::Wide;
    case 932:
        return LeadBytes::ShiftJis;
    default:
        return LeadBytes::None;
    }
}

} // namespace qm
