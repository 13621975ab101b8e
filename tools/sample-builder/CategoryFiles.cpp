// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CategoryFiles.h"

#include "Gbk.h"
#include "RtfEscape.h"

namespace qm::sample {

std::string CategoryIndexText(const std::vector<CategoryItem> &items)
{
    std::string text;
    int number = 0;
    for (const CategoryItem &item : items) {
        text += std::to_string(++number) + "," + item.title + "\r\n";
        if (!item.keywords.empty())
            text += "关键字: " + item.keywords + "\r\n";
        text += item.summary + "\r\n";
        text += "<END>\r\n";
    }
    return text;
}

Bytes ItemFileBytes(const CategoryItem &item)
{
    const char *eol = item.format == ItemFormat::PlainLf ? "\n" : "\r\n";
    Bytes bytes;
    for (const SourceLine &line : item.text) {
        if (item.format == ItemFormat::Rtf)
            bytes += EscapeRtf(line.text, item.escapes, line.place);
        else
            bytes += ToGbk(line.text, line.place);
        bytes += eol;
    }
    return bytes;
}

} // namespace qm::sample
