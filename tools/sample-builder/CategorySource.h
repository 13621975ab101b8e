// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SourceText.h"

#include <string>
#include <vector>

// The source of one category item: header lines, a line "---", then the item's text.
//
//   title: <the list's title, which also names the item's file>
//   summary: <one line, shown under the title>
//   keywords: <optional; a line of the index record before the summary>
//   eol: crlf | lf          (plain text only; crlf when left out)
//   escapes: hex | unicode  (rich text only: how its Chinese is written)
//   ---
//   text
//
// A source named *.rtf holds rich text whose Chinese is written plainly; the builder writes
// each character outside ASCII as the escapes say.
namespace qm::sample {

enum class ItemFormat
{
    PlainCrLf,
    PlainLf,
    Rtf,
};

enum class RtfEscapes
{
    Hex,     // \'hh for each code page 936 byte
    Unicode, // \uN? for each character
};

struct CategoryItem
{
    SourcePlace place;
    std::string title;
    std::string summary;
    std::string keywords;
    ItemFormat format = ItemFormat::PlainCrLf;
    RtfEscapes escapes = RtfEscapes::Hex;
    std::vector<SourceLine> text;
};

CategoryItem ParseCategoryItem(const std::vector<SourceLine> &lines, bool rtf);

// Rejects a title that cannot name a file or would break its index record.
void CheckItemTitle(const std::string &title, const SourcePlace &place);

} // namespace qm::sample
