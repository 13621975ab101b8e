// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfFontTable.h"

#include "RtfCodePages.h"

#include <utility>

namespace qm {

int RtfFont::textCodePage(int documentCodePage) const
{
    if (codePage > 0)
        return codePage;
    return CodePageForCharset(charset, documentCodePage);
}

void RtfFontTable::add(std::int32_t number, RtfFont font)
{
    if (!families_.contains(font.family)) {
        if (std::size_t(families_.size()) < MaxFamilies)
            families_.insert(font.family);
        else
            font.family.clear();
    }
    fonts_.insert_or_assign(number, std::move(font));
}

const RtfFont *RtfFontTable::find(std::int32_t number) const
{
    const auto it = fonts_.find(number);
    return it == fonts_.end() ? nullptr : &it->second;
}

} // namespace qm
