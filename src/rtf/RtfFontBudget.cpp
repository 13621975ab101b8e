// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfFontBudget.h"

#include <QFont>
#include <QStringList>
#include <cmath>
#include <tuple>

namespace qm {

void RtfFontBudget::fit(QTextCharFormat &format)
{
    const Font font = fontOf(format);
    if (used_.contains(font))
        return;
    if (std::size_t(used_.size()) < MaxFonts)
        used_.insert(font);
    else
        setFont(nearest(font), format);
}

RtfFontBudget::Font RtfFontBudget::fontOf(const QTextCharFormat &format)
{
    Font font;
    font.family = format.fontFamilies().toStringList().value(0);
    if (format.hasProperty(QTextFormat::FontPointSize))
        font.points = format.fontPointSize();
    font.bold = format.hasProperty(QTextFormat::FontWeight);
    font.italic = format.fontItalic();
    return font;
}

// Only what the rich text set becomes a property, as the reader's formats have it.
void RtfFontBudget::setFont(const Font &font, QTextCharFormat &format)
{
    if (font.family.isEmpty())
        format.clearProperty(QTextFormat::FontFamilies);
    else
        format.setFontFamilies(QStringList{font.family});
    if (font.points > 0)
        format.setFontPointSize(font.points);
    else
        format.clearProperty(QTextFormat::FontPointSize);
    if (font.bold)
        format.setFontWeight(QFont::Bold);
    else
        format.clearProperty(QTextFormat::FontWeight);
    if (font.italic)
        format.setFontItalic(true);
    else
        format.clearProperty(QTextFormat::FontItalic);
}

const RtfFontBudget::Font &RtfFontBudget::nearest(const Font &font) const
{
    const auto distance = [&font](const Font &other) {
        return std::make_tuple(other.family != font.family, std::abs(other.points - font.points),
                               int(other.bold != font.bold) + int(other.italic != font.italic));
    };
    auto best = used_.cbegin();
    for (auto it = used_.cbegin(); it != used_.cend(); ++it) {
        if (distance(*it) < distance(*best))
            best = it;
    }
    return *best;
}

} // namespace qm
