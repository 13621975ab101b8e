// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DocumentLine.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>

namespace qm {
namespace {

// Finds laid-out lines by height and walks them as pairs of paragraph and line index. at() turns a
// height into a line with a hit test and corrects it through next() and previous(); atOrAfter()
// and atOrBefore() walk on from its result. Paragraphs with no lines are skipped, and an invalid
// line ends a walk. top() and bottom() need a valid line.
int lineCount(const QTextBlock &block)
{
    const QTextLayout *layout = block.layout();
    return layout ? layout->lineCount() : 0;
}

} // namespace

DocumentLine DocumentLine::at(const QTextDocument &document, double y)
{
    const int position = document.documentLayout()->hitTest(QPointF(0, y), Qt::FuzzyHit);
    const QTextBlock block = document.findBlock(qMax(position, 0));
    if (!block.isValid())
        return {};
    // Index -1 or 0 makes the step leave this paragraph at once, so the nearest line after it is
    // taken, else the nearest before.
    if (lineCount(block) == 0) {
        const DocumentLine after = DocumentLine(block, -1).next();
        return after.isValid() ? after : DocumentLine(block, 0).previous();
    }
    const QTextLine line =
        block.layout()->lineForTextPosition(qMax(position, 0) - block.position());
    DocumentLine found(block, line.isValid() ? line.lineNumber() : 0);
    // The hit lands on a line of the paragraph nearest to `y`; step to the one at `y`.
    while (found.bottom() <= y && found.next().isValid())
        found = found.next();
    // In a gap between paragraphs the loop above has gone one line too far; this one returns to
    // the line over the gap.
    while (found.top() > y && found.previous().isValid())
        found = found.previous();
    return found;
}

// Through the layout, which places paragraphs inside frames too.
double DocumentLine::top() const
{
    const QRectF box = block_.document()->documentLayout()->blockBoundingRect(block_);
    return box.top() + block_.layout()->lineAt(index_).y();
}

double DocumentLine::bottom() const
{
    return top() + block_.layout()->lineAt(index_).height();
}

DocumentLine DocumentLine::next() const
{
    if (index_ + 1 < lineCount(block_))
        return DocumentLine(block_, index_ + 1);
    for (QTextBlock block = block_.next(); block.isValid(); block = block.next()) {
        if (lineCount(block) > 0)
            return DocumentLine(block, 0);
    }
    return {};
}

DocumentLine DocumentLine::previous() const
{
    if (index_ > 0)
        return DocumentLine(block_, index_ - 1);
    for (QTextBlock block = block_.previous(); block.isValid(); block = block.previous()) {
        if (const int lines = lineCount(block))
            return DocumentLine(block, lines - 1);
    }
    return {};
}

DocumentLine DocumentLine::atOrAfter(const QTextDocument &document, double y)
{
    DocumentLine line = at(document, y);
    // With tops at 0, 16 and 32, a `y` of 20 starts at 16 and ends at 32; past the last top the
    // walk ends invalid.
    while (line.isValid() && line.top() < y)
        line = line.next();
    return line;
}

DocumentLine DocumentLine::atOrBefore(const QTextDocument &document, double y)
{
    DocumentLine line = at(document, y);
    // at() gives a line below `y` only where none precedes it, so the result is then invalid.
    while (line.isValid() && line.top() > y)
        line = line.previous();
    return line;
}

// The last paragraph is laid out last; until then it has no lines.
bool DocumentLine::layoutReachedEnd(const QTextDocument &document)
{
    return lineCount(document.lastBlock()) > 0;
}

} // namespace qm
