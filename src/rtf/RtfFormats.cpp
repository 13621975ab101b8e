#include "RtfFormats.h"

#include <QBrush>
#include <QStringList>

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
    if (state.bold)
        format.setFontWeight(QFont::Bold);
    if (state.italic)
        format.setFontItalic(true);
    if (state.strike)
        format.setFontStrikeOut(true);
    if (state.underline != Underline::None)
        format.setUnderlineStyle(underlineStyle(state.underline));
}

// A highlight is drawn over the shading, so it wins.
void setColors(const CharacterState &state, const RtfColorTable &colors, QTextCharFormat &format)
{
    if (const auto color = colors.at(state.foreground); state.foreground > 0 && color)
        format.setForeground(QBrush(*color));
    auto background = state.highlight > 0 ? colors.at(state.highlight) : std::nullopt;
    if (!background && state.background > 0)
        background = colors.at(state.background);
    if (background)
        format.setBackground(QBrush(*background));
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

QTextBlockFormat BlockFormatFor(const ParagraphState &state)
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
    return format;
}

} // namespace qm
