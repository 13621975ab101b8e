// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfFormats.h"

#include "TextBackgrounds.h"

#include <QBrush>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace qm {
namespace {

QTextCharFormat::UnderlineStyle underlineStyle(Underline underline)
{
    switch (underline) {
    case Underline::Single:
        return QTextCharFormat::SingleUnderline;
    case Underline::Dotted:
        return QTextCharFormat::DotLine;
    case Underline::Dash:
        return QTextCharFormat::DashUnderline;
    case Underline::DashDot:
        return QTextCharFormat::DashDotLine;
    case Underline::DashDotDot:
        return QTextCharFormat::DashDotDotLine;
    case Underline::Wave:
        return QTextCharFormat::WaveUnderline;
    case Underline::None:
        break;
    }
    return QTextCharFormat::NoUnderline;
}

Qt::Alignment alignment(Alignment value)
{
    switch (value) {
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Justify:
        return Qt::AlignJustify;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

void setFont(const CharacterState &state, const RtfFontTable &fonts, QTextCharFormat &format)
{
    const RtfFont *font = state.font >= 0 ? fonts.find(state.font) : nullptr;
    if (font && !font->family.isEmpty())
        format.setFontFamilies(QStringList{font->family});
    if (state.halfPoints > 0)
        format.setFontPointSize(state.halfPoints / 2.0);
}

void setStyle(const CharacterState &state, QTextCharFormat &format)
{
    if (state.script != Script::Normal)
        format.setVerticalAlignment(state.script == Script::Super
                                        ? QTextCharFormat::AlignSuperScript
                                        : QTextCharFormat::AlignSubScript);
    if (state.raise != 0)
        format.setProperty(RaisePointsProperty, state.raise / 2.0);
    if (state.bold)
        format.setFontWeight(QFont::Bold);
    if (state.italic)
        format.setFontItalic(true);
    if (state.strike)
        format.setFontStrikeOut(true);
    if (state.underline != Underline::None)
        format.setUnderlineStyle(underlineStyle(state.underline));
}

// A highlight is drawn over the shading, so it wins. Both are as tall as the text.
void setColors(const CharacterState &state, const RtfColorTable &colors, QTextCharFormat &format)
{
    if (const auto color = colors.at(state.foreground); state.foreground > 0 && color)
        format.setForeground(QBrush(*color));
    auto background = state.highlight > 0 ? colors.at(state.highlight) : std::nullopt;
    if (!background && state.background > 0)
        background = colors.at(state.background);
    if (background)
        format.setProperty(TextBackgroundProperty, *background);
}

// Single spacing leaves the line height to the text.
void setLineSpacing(const ParagraphState &state, QTextBlockFormat &format)
{
    constexpr double SingleSpacing = 240;
    const std::int32_t spacing = state.lineSpacing;
    if (spacing == 0)
        return;
    if (state.lineMultiple && spacing > 0)
        format.setLineHeight(100 * spacing / SingleSpacing, QTextBlockFormat::ProportionalHeight);
    else if (spacing > 0)
        format.setLineHeight(spacing / TwipsPerPixel, QTextBlockFormat::MinimumHeight);
    else
        format.setLineHeight(-spacing / TwipsPerPixel, QTextBlockFormat::FixedHeight);
}

QTextOption::TabType tabType(TabKind kind)
{
    switch (kind) {
    case TabKind::Center:
        return QTextOption::CenterTab;
    case TabKind::Right:
        return QTextOption::RightTab;
    case TabKind::Decimal:
        return QTextOption::DelimiterTab;
    case TabKind::Left:
        break;
    }
    return QTextOption::LeftTab;
}

// The stops a paragraph's text meets: those it sets, its left indent when the first line
// hangs out of it, and past them the default stops.
std::vector<TabStop> stopsOf(const ParagraphState &state, std::int32_t defaultTab)
{
    constexpr std::size_t MaxDefaultStops = 48;
    std::vector<TabStop> stops(state.tabs.begin(), state.tabs.begin() + state.tabCount);
    if (state.firstIndent < 0)
        stops.push_back(TabStop{state.leftIndent, TabKind::Left});
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TabStop &a, const TabStop &b) { return a.position < b.position; });
    const std::int32_t origin = state.leftIndent + state.firstIndent;
    std::int32_t last = std::max(origin, stops.empty() ? 0 : stops.back().position);
    for (std::size_t i = 0; i < MaxDefaultStops; ++i) {
        last = (last / defaultTab + 1) * defaultTab;
        stops.push_back(TabStop{last, TabKind::Left});
    }
    return stops;
}

// Qt measures stops from where the first line starts, rich text from the text's left edge.
void setTabs(const ParagraphState &state, std::int32_t defaultTab, QTextBlockFormat &format)
{
    const std::int32_t origin = state.leftIndent + state.firstIndent;
    if (state.tabCount == 0 && state.firstIndent >= 0 && origin % defaultTab == 0)
        return; // the document's own stops line up
    QList<QTextOption::Tab> tabs;
    std::int32_t previous = origin;
    for (const TabStop &stop : stopsOf(state, defaultTab)) {
        if (stop.position <= previous)
            continue;
        previous = stop.position;
        tabs.append(QTextOption::Tab((stop.position - origin) / TwipsPerPixel, tabType(stop.kind),
                                     stop.kind == TabKind::Decimal ? QChar(u'.') : QChar()));
    }
    format.setTabPositions(tabs);
}

} // namespace

QTextCharFormat CharFormatFor(const CharacterState &state, const RtfFontTable &fonts,
                              const RtfColorTable &colors)
{
    QTextCharFormat format;
    setFont(state, fonts, format);
    setStyle(state, format);
    setColors(state, colors, format);
    return format;
}

QTextBlockFormat BlockFormatFor(const ParagraphState &state, std::int32_t defaultTab)
{
    QTextBlockFormat format;
    if (state.alignment != Alignment::Left)
        format.setAlignment(alignment(state.alignment));
    if (state.leftIndent != 0)
        format.setLeftMargin(state.leftIndent / TwipsPerPixel);
    if (state.rightIndent != 0)
        format.setRightMargin(state.rightIndent / TwipsPerPixel);
    if (state.firstIndent != 0)
        format.setTextIndent(state.firstIndent / TwipsPerPixel);
    if (state.spaceBefore != 0)
        format.setTopMargin(state.spaceBefore / TwipsPerPixel);
    if (state.spaceAfter != 0)
        format.setBottomMargin(state.spaceAfter / TwipsPerPixel);
    setLineSpacing(state, format);
    setTabs(state, std::max(defaultTab, 1), format);
    return format;
}

} // namespace qm
