// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextBackgrounds.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace qm {
namespace {

// The rectangle of the fragment's text on one line of its paragraph; empty where the
// fragment does not reach the line.
QRectF onLine(const QTextLine &line, int start, int end, const QFontMetricsF &metrics, double raise)
{
    const int from = std::max(start, line.textStart());
    const int to = std::min(end, line.textStart() + line.textLength());
    if (from >= to)
        return {};
    const double left = line.cursorToX(from);
    const double right = line.cursorToX(to);
    const double baseline = line.y() + line.ascent() - raise;
    return QRectF(QPointF(std::min(left, right), baseline - metrics.ascent()),
                  QPointF(std::max(left, right), baseline + metrics.descent()));
}

bool isScript(const QTextCharFormat &format)
{
    const QTextCharFormat::VerticalAlignment place = format.verticalAlignment();
    return place == QTextCharFormat::AlignSuperScript || place == QTextCharFormat::AlignSubScript;
}

// The font the text is drawn in: Qt draws superscripts and subscripts at two thirds.
QFont drawnFont(const QTextCharFormat &format, const QFont &documentFont)
{
    QFont font = format.font().resolve(documentFont);
    if (!isScript(format))
        return font;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 2 / 3);
    else
        font.setPixelSize(font.pixelSize() * 2 / 3);
    return font;
}

// How far Qt raises the text above the base line, as shares of the drawn font's height.
double raiseShare(const QTextCharFormat &format)
{
    double percent = format.baselineOffset();
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        percent += format.superScriptBaseline();
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        percent -= format.subScriptBaseline();
    return percent / 100;
}

void paintFragment(QPainter &painter, const QTextBlock &block, const QTextFragment &fragment,
                   const QPointF &origin)
{
    const QTextCharFormat format = fragment.charFormat();
    const QColor colour = format.property(TextBackgroundProperty).value<QColor>();
    const QFontMetricsF metrics(drawnFont(format, block.document()->defaultFont()));
    const double raise = metrics.height() * raiseShare(format);
    const int start = fragment.position() - block.position();
    const int end = start + fragment.length();
    const QTextLayout *layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QRectF box = onLine(layout->lineAt(i), start, end, metrics, raise);
        if (!box.isEmpty())
            painter.fillRect(box.translated(origin), colour);
    }
}

void paintBlock(QPainter &painter, const QTextBlock &block, const QPointF &origin)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().hasProperty(TextBackgroundProperty))
            paintFragment(painter, block, it.fragment(), origin);
    }
}

} // namespace

void PaintTextBackgrounds(QPainter &painter, const QTextDocument &document, const QRectF &area)
{
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    const int first = layout->hitTest(area.topLeft(), Qt::FuzzyHit);
    for (QTextBlock block = document.findBlock(std::max(first, 0)); block.isValid();
         block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (box.top() > area.bottom())
            break;
        if (box.bottom() >= area.top())
            paintBlock(painter, block, box.topLeft());
    }
}

} // namespace qm
