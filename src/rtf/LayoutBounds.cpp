// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutBounds.h"

#include "LayoutHeightEstimate.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <algorithm>

namespace qm {
namespace {

// Wider and taller than any of the font's lines really are, fallback fonts included, so
// that the estimate stays above the height the layout reaches.
LineMetrics metricsOf(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const double pixels = QFontInfo(font).pixelSize();
    const double advance = std::max({metrics.horizontalAdvance(QChar(u'\u4E2D')),
                                     metrics.horizontalAdvance(QChar(u'W')), pixels, 1.0});
    return {advance, std::max(metrics.lineSpacing(), 1.5 * pixels)};
}

// Fonts come from a handful of formats; measuring each once keeps the walk linear.
class FormatMetrics
{
public:
    explicit FormatMetrics(const QTextDocument &document) : document_(document) {}

    LineMetrics of(const QTextFragment &fragment)
    {
        const int index = fragment.charFormatIndex();
        auto it = known_.constFind(index);
        if (it == known_.constEnd())
            it = known_.insert(
                index, metricsOf(fragment.charFormat().font().resolve(document_.defaultFont())));
        return *it;
    }

private:
    const QTextDocument &document_;
    QHash<int, LineMetrics> known_;
};

void beginParagraph(LayoutHeightEstimate &estimate, const QTextBlockFormat &format,
                    double textWidth)
{
    const double indents =
        format.leftMargin() + format.rightMargin() + std::max(format.textIndent(), 0.0);
    estimate.beginParagraph(format.topMargin() + format.bottomMargin(), textWidth - indents);
}

// Where the document passes the height, or -1.
int cutPosition(const QTextDocument &document, double textWidth)
{
    LayoutHeightEstimate estimate;
    FormatMetrics metrics(document);
    const LineMetrics plain = metricsOf(document.defaultFont());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        beginParagraph(estimate, block.blockFormat(), textWidth);
        LineMetrics last = plain;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            last = metrics.of(fragment);
            const QString text = fragment.text();
            qsizetype fits = 0;
            if (fragment.charFormat().isImageFormat()) {
                const QTextImageFormat image = fragment.charFormat().toImageFormat();
                while (fits < text.size() && estimate.addObject(image.width(), image.height()))
                    ++fits;
            } else {
                fits = estimate.addText(text, last);
            }
            if (fits < text.size())
                return fragment.position() + int(fits);
        }
        if (!estimate.endParagraph(last))
            return block.position();
    }
    return -1;
}

QString withShortParagraphs(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / MaxLayoutParagraph);
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c == u'\n') {
            run = 0;
        } else if (++run > MaxLayoutParagraph && !c.isLowSurrogate()) {
            out.append(u'\n');
            run = 1;
        }
        out.append(c);
    }
    return out;
}

} // namespace

QString CutMark()
{
    return QStringLiteral("（以下内容过长，未显示）");
}

qsizetype PlainTextThatFits(QStringView text, const QFont &font, double textWidth)
{
    LayoutHeightEstimate estimate;
    const LineMetrics metrics = metricsOf(font);
    estimate.beginParagraph(0, textWidth);
    return estimate.addText(text, metrics);
}

void SplitLongParagraphs(QTextDocument &document)
{
    QTextCursor cursor(&document);
    // One edit block: otherwise each split lays out the rest of its paragraph again.
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        while (block.length() - 1 > MaxLayoutParagraph) {
            int at = block.position() + int(MaxLayoutParagraph);
            if (document.characterAt(at).isLowSurrogate())
                --at;
            cursor.setPosition(at);
            cursor.insertBlock();
            block = cursor.block();
        }
    }
    cursor.endEditBlock();
}

bool BoundLayoutHeight(QTextDocument &document, double textWidth)
{
    const int at = cutPosition(document, textWidth);
    if (at < 0)
        return false;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.setPosition(at);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (!cursor.atBlockStart())
        cursor.insertBlock();
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.insertText(CutMark(), QTextCharFormat());
    cursor.endEditBlock();
    return true;
}

void FitForLayout(QTextDocument &document, double textWidth)
{
    SplitLongParagraphs(document);
    BoundLayoutHeight(document, textWidth);
}

QString FitPlainTextForLayout(QStringView text, const QFont &font, double textWidth)
{
    QString out = withShortParagraphs(text.left(MaxLayoutCharacters));
    const qsizetype fits = PlainTextThatFits(out, font, textWidth);
    if (text.size() <= MaxLayoutCharacters && fits == out.size())
        return out;
    out.truncate(fits);
    if (!out.isEmpty() && !out.endsWith(u'\n'))
        out.append(u'\n');
    return out + CutMark();
}

} // namespace qm
