// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutBounds.h"

#include "FormatMetrics.h"
#include "LayoutHeightEstimate.h"
#include "MarkRunLimit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <algorithm>
#include <cmath>

namespace qm {
namespace {

// The toolkit lays a paragraph out with the document's option and the paragraph's stops.
TabStops tabStopsOf(const QTextDocument &document, const QTextBlockFormat &format)
{
    QTextOption option = document.defaultTextOption();
    option.setTabs(format.tabPositions());
    return TabStops(option);
}

void beginParagraph(LayoutHeightEstimate &estimate, const QTextDocument &document,
                    const QTextBlockFormat &format, double textWidth)
{
    const double indents =
        format.leftMargin() + format.rightMargin() + std::max(format.textIndent(), 0.0);
    estimate.beginParagraph(format.topMargin() + format.bottomMargin(), textWidth - indents,
                            tabStopsOf(document, format), format);
}

// Where the document passes the height, or -1.
int cutPosition(const QTextDocument &document, double textWidth)
{
    LayoutHeightEstimate estimate;
    FormatMetrics metrics(document);
    const LineMetrics plain = MeasuredMetrics(document.defaultFont());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        beginParagraph(estimate, document, block.blockFormat(), textWidth);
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

// Long paragraphs broken, marks past the limit left out. Written in place: appending
// character by character took most of the time of showing a long plain item.
QString forLayout(QStringView text)
{
    QString out(text.size() + text.size() / MaxLayoutParagraph, Qt::Uninitialized);
    QChar *to = out.data();
    MarkRunLimit marks;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!marks.keep(text, i))
            continue;
        if (c == u'\n') {
            run = 0;
        } else if (++run > MaxLayoutParagraph && !c.isLowSurrogate()) {
            *to++ = u'\n';
            run = 1;
        }
        *to++ = c;
    }
    out.truncate(to - out.constData());
    return out;
}

// True when the estimate cannot pass the height, from a count of the line ends and tabs
// alone: a line breaks only at them (a tab at most twice) or after `perLine` characters at
// the least. Most texts are far below, and walking them took most of fitting a long one.
bool surelyFits(QStringView text, const LineMetrics &metrics, double textWidth)
{
    const double perLine = std::max(std::floor(textWidth / metrics.advance) - 1, 1.0);
    qsizetype breaks = 0;
    for (const QChar c : text) // one pass the compiler vectorises, not three
        breaks += (c == u'\n') + (c == QChar::LineSeparator) + 2 * (c == u'\t');
    const double lines = double(text.size()) / perLine + 2 * (double(breaks) + 1);
    return lines * metrics.height <= MaxLayoutHeight;
}

} // namespace

QString CutMark()
{
    return QStringLiteral("（以下内容过长，未显示）");
}

qsizetype PlainTextThatFits(QStringView text, const QFont &font, double textWidth,
                            const QTextOption &option)
{
    const LineMetrics metrics = MeasuredMetrics(font);
    if (surelyFits(text, metrics, textWidth))
        return text.size();
    LayoutHeightEstimate estimate;
    estimate.beginParagraph(0, textWidth, TabStops(option));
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

bool BoundTabWork(QTextDocument &document)
{
    qsizetype work = 0;
    bool bounded = false;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const qsizetype tabs = block.text().count(u'\t');
        if (tabs == 0 || format.tabPositions().isEmpty())
            continue;
        work += tabs * qsizetype(block.length());
        if (work <= MaxTabWork)
            continue;
        format.clearProperty(QTextFormat::TabPositions);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        bounded = true;
    }
    cursor.endEditBlock();
    return bounded;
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
    BoundTabWork(document);
    BoundLayoutHeight(document, textWidth);
}

QString FitPlainTextForLayout(QStringView text, const QFont &font, double textWidth,
                              const QTextOption &option)
{
    QString out = forLayout(text.left(MaxLayoutCharacters));
    const qsizetype fits = PlainTextThatFits(out, font, textWidth, option);
    if (text.size() <= MaxLayoutCharacters && fits == out.size())
        return out;
    out.truncate(fits);
    if (!out.isEmpty() && !out.endsWith(u'\n'))
        out.append(u'\n');
    return out + CutMark();
}

} // namespace qm
