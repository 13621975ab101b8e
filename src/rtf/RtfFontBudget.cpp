// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfFontBudget.h"

#include <QFont>
#include <QStringList>
#include <cmath>

namespace qm {

// Bounds how many different fonts a document's text shows. fit reads a format's font as a key and
// first asks chosen_, which keeps earlier answers. A new font takes a place in used_ while there
// is room; after that nearest picks the closest one from used_, and setFont writes it into the
// format. A format whose answer is its own font is left untouched.
void RtfFontBudget::fit(QTextCharFormat &format)
{
    const Font font = fontOf(format);
    if (const auto it = chosen_.constFind(font); it != chosen_.constEnd()) {
        if (!(*it == font))
            setFont(*it, format);
        return;
    }
    if (used_.size() < MaxFonts) {
        used_.push_back(font);
        remember(font, font);
        return;
    }
    const Font shown = nearest(font);
    remember(font, shown);
    setFont(shown, format);
}

RtfFontBudget::Font RtfFontBudget::fontOf(const QTextCharFormat &format)
{
    Font font;
    font.family = format.fontFamilies().toStringList().value(0);
    if (format.hasProperty(QTextFormat::FontPointSize))
        font.points = format.fontPointSize();
    // CharFormatFor sets a weight for bold text only, so the property's presence is enough.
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

// Sizes go in half points, so a size nearer by one outweighs both a weight and a slant.
const RtfFontBudget::Font &RtfFontBudget::nearest(const Font &font) const
{
    const auto distance = [&font](const Font &other) {
        // Two fonts of one family at 12 and 12.5 points are 4 apart, while weight and slant
        // together add 2.
        return (other.family != font.family ? 1e6 : 0) + 8 * std::abs(other.points - font.points) +
               int(other.bold != font.bold) + int(other.italic != font.italic);
    };
    const Font *best = &used_.front();
    double bestDistance = distance(*best);
    for (const Font &other : used_) {
        if (const double d = distance(other); d < bestDistance) {
            best = &other;
            bestDistance = d;
        }
    }
    return *best;
}

void RtfFontBudget::remember(const Font &asked, const Font &shown)
{
    // chosen_ can fill up only after used_ has, so a font of used_ asked for again goes to nearest
    // and finds itself at distance 0 instead of being added twice.
    if (std::size_t(chosen_.size()) >= MaxChosen)
        chosen_.clear();
    chosen_.insert(asked, shown);
}

} // namespace qm
