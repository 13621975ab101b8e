// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSet>
#include <QString>
#include <cstdint>
#include <unordered_map>

namespace qm {

struct RtfFont
{
    QString family;
    std::int32_t charset = 1;  // 1: the document's default
    std::int32_t codePage = 0; // from \cpg; 0 when not given

    // The code page of text in this font.
    int textCodePage(int documentCodePage) const;
};

// The fonts of \fonttbl by their numbers; a number given twice keeps its last entry. The
// toolkit looks up every family a document shows, at a cost that thousands of them make
// felt: past MaxFamilies different ones, an entry keeps its code page but not its family,
// and its text shows in the default font.
class RtfFontTable
{
public:
    static constexpr std::size_t MaxFamilies = 256;

    void add(std::int32_t number, RtfFont font);
    const RtfFont *find(std::int32_t number) const;

private:
    std::unordered_map<std::int32_t, RtfFont> fonts_;
    QSet<QString> families_;
};

} // namespace qm
