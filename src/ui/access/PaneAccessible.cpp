// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaneAccessible.h"

#include "RichEditPane.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <algorithm>

namespace qm {

// Serves a rich text pane to assistive tools as a document addressed by character offsets. Offsets
// from tools are mostly clamped to the document and turned into text cursors, and the answers go
// back as text, ranges or screen rectangles. The calls for text around an offset share
// boundaries() to find the range and piece() to read it. Changes of caret and selection are
// written to the pane's own cursor. The one state kept here is the range of characters in view,
// which characterRect uses to turn down offsets that are off the screen.
PaneAccessible::PaneAccessible(RichEditPane *pane)
    : QAccessibleWidget(pane, QAccessible::EditableText)
{}

RichEditPane *PaneAccessible::pane() const
{
    return static_cast<RichEditPane *>(widget());
}

void *PaneAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State PaneAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

QString PaneAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return text(0, MaxText);
    return QAccessibleWidget::text(t);
}

int PaneAccessible::characterCount() const
{
    // This count is also the highest valid cursor position, the one after the last character.
    return pane()->document()->characterCount() - 1; // without the end's paragraph mark
}

QTextCursor PaneAccessible::cursorAt(int offset) const
{
    QTextCursor cursor(pane()->document());
    // QTextCursor does not move to a position outside the document, so a wild offset is brought to
    // the nearest end first.
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    return cursor;
}

QString PaneAccessible::text(int startOffset, int endOffset) const
{
    const int count = characterCount();
    const int start = std::clamp(startOffset, 0, count);
    int end = endOffset < 0 ? count : std::clamp(endOffset, start, count);
    // Caps the copy before it is made: from offset 1000 the end is at most 1000 + 1048576 =
    // 1049576.
    end = std::min(end, start + MaxText);
    QTextCursor cursor = cursorAt(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // selectedText() marks breaks with Unicode separators; each is replaced by one newline, so the
    // string's offsets still match the document's.
    QString shown = cursor.selectedText();
    shown.replace(QChar::ParagraphSeparator, u'\n');
    shown.replace(QChar::LineSeparator, u'\n');
    return shown;
}

void PaneAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const QTextCursor cursor = pane()->textCursor();
    // The start is the lower offset even when the user selected backwards.
    const bool selected = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = selected ? cursor.selectionStart() : 0;
    *endOffset = selected ? cursor.selectionEnd() : 0;
}

int PaneAccessible::selectionCount() const
{
    return pane()->textCursor().hasSelection() ? 1 : 0;
}

void PaneAccessible::addSelection(int startOffset, int endOffset)
{
    // The pane has one selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void PaneAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    // textCursor() hands out a copy, so the change takes effect only once it is set back. The
    // caret stays where it was.
    QTextCursor cursor = pane()->textCursor();
    cursor.clearSelection();
    pane()->setTextCursor(cursor);
}

void PaneAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // The start becomes the anchor and the end the caret. Given 10 and 4, the caret lands at 4,
    // and selection() then reports 4 to 10.
    QTextCursor cursor = cursorAt(startOffset);
    cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
    pane()->setTextCursor(cursor);
}

int PaneAccessible::cursorPosition() const
{
    return pane()->textCursor().position();
}

void PaneAccessible::setCursorPosition(int position)
{
    pane()->setTextCursor(cursorAt(position));
}

std::pair<int, int> PaneAccessible::boundaries(int offset, QAccessible::TextBoundaryType type) const
{
    const int count = characterCount();
    if (offset < 0)
        return {0, 0};
    if (offset >= count)
        return {count, count};
    QTextCursor cursor = cursorAt(offset);
    // Both moves use the same cursor, so the end is sought from the start just found: in "one
    // two", a word request at offset 5 moves to 4 and then to 7.
    const auto span = [&cursor](QTextCursor::MoveOperation from, QTextCursor::MoveOperation to) {
        cursor.movePosition(from);
        const int start = cursor.position();
        cursor.movePosition(to);
        return std::pair{start, cursor.position()};
    };
    switch (type) {
    case QAccessible::CharBoundary:
        // One step can cover more than one UTF-16 unit: a surrogate pair at 10 gives 10 to 12.
        cursor.movePosition(QTextCursor::NextCharacter);
        return {offset, cursor.position()};
    case QAccessible::WordBoundary:
        return span(QTextCursor::StartOfWord, QTextCursor::EndOfWord);
    // Lines are those of the layout, so a wrapped paragraph has several.
    case QAccessible::LineBoundary:
        return span(QTextCursor::StartOfLine, QTextCursor::EndOfLine);
    case QAccessible::ParagraphBoundary:
        return span(QTextCursor::StartOfBlock, QTextCursor::EndOfBlock);
    case QAccessible::SentenceBoundary: {
        const QTextBlock block = cursor.block();
        QTextBoundaryFinder sentences(QTextBoundaryFinder::Sentence, block.text());
        // The finder counts from the paragraph's start. With the paragraph at 100 holding "Hi. Go
        // on.", offset 106 becomes 6, the boundaries around it are 4 and 10, and the result is 104
        // to 110.
        sentences.setPosition(offset - block.position());
        if (!sentences.isAtBoundary())
            sentences.toPreviousBoundary();
        // Read before toNextBoundary() moves the finder. The finder gives -1 when it has no
        // boundary, as in an empty paragraph, hence the floor of 0 here and the fallback to the
        // paragraph's length below.
        const int start = std::max(0, int(sentences.position()));
        const int end = int(sentences.toNextBoundary());
        return {block.position() + start,
                block.position() + (end < 0 ? int(block.text().size()) : end)};
    }
    case QAccessible::NoBoundary:
        return {0, count};
    }
    return {offset, offset};
}

QString PaneAccessible::piece(std::pair<int, int> range, int *startOffset, int *endOffset) const
{
    *startOffset = range.first;
    *endOffset = range.second;
    return text(range.first, range.second);
}

QString PaneAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int *startOffset, int *endOffset) const
{
    return piece(boundaries(offset, boundaryType), startOffset, endOffset);
}

QString PaneAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    const int start = boundaries(offset, boundaryType).first;
    // The offset before a piece's start lies in the previous one or on the break that ends it.
    // With "ab" and "cde" as paragraphs, offset 4 has start 3, and position 2 still belongs to
    // "ab", giving 0 to 2. A start of 0 has nothing before it.
    return piece(start > 0 ? boundaries(start - 1, boundaryType) : std::pair{0, 0}, startOffset,
                 endOffset);
}

QString PaneAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    const int end = boundaries(offset, boundaryType).second;
    return piece(boundaries(end, boundaryType), startOffset, endOffset);
}

std::pair<int, int> PaneAccessible::inView() const
{
    RichEditPane *p = pane();
    QWidget *viewport = p->viewport();
    const int scrolled = p->verticalScrollBar()->value();
    // A tool may ask for the place of every character in a range, so the two hit tests below run
    // only when one of these four has changed. A new value that affects what is in view must join
    // this test and the stored View.
    if (view_.document != p->document() || view_.revision != p->document()->revision() ||
        view_.scrolled != scrolled || view_.size != viewport->size()) {
        const QRect shown = viewport->rect();
        view_ = {p->document(),
                 p->document()->revision(),
                 scrolled,
                 viewport->size(),
                 {p->cursorForPosition(shown.topLeft()).position(),
                  p->cursorForPosition(shown.bottomRight()).position()}};
    }
    return view_.range;
}

QRect PaneAccessible::characterRect(int offset) const
{
    const auto [first, last] = inView();
    // last is inclusive and can be the position after the final character, which has no character
    // to place.
    if (offset < first || offset > last || offset >= characterCount())
        return {};
    RichEditPane *p = pane();
    const QRect at = p->cursorRect(cursorAt(offset));
    const QRect next = p->cursorRect(cursorAt(offset + 1));
    // The width is the distance to the next caret place, 7 for 50 and 57. When the next one is on
    // another line or to the left, the width is 1.
    const int width = next.top() == at.top() ? std::max(1, next.left() - at.left()) : 1;
    // The lowest line in view may be cut by the view's edge: only what shows is on the screen.
    const QRect character =
        QRect(at.left(), at.top(), width, at.height()).intersected(p->viewport()->rect());
    if (character.isEmpty())
        return {};
    return QRect(p->viewport()->mapToGlobal(character.topLeft()), character.size());
}

int PaneAccessible::offsetAtPoint(const QPoint &point) const
{
    RichEditPane *p = pane();
    const QPoint at = p->viewport()->mapFromGlobal(point);
    // cursorForPosition() snaps to the nearest character, so points outside the viewport are
    // turned away first.
    if (!p->viewport()->rect().contains(at))
        return -1;
    return p->cursorForPosition(at).position();
}

void PaneAccessible::scrollToSubstring(int startIndex, int)
{
    RichEditPane *p = pane();
    const QRect at = p->cursorRect(cursorAt(startIndex));
    QScrollBar *bar = p->verticalScrollBar();
    // The rectangle is relative to the viewport, so adding its top brings the line to the upper
    // edge: at 300, a line at -40 scrolls to 260. The bar limits the value to its own range.
    if (at.top() < 0 || at.bottom() > p->viewport()->height())
        bar->setValue(bar->value() + at.top());
}

QString PaneAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // The whole text is told as one run without attributes.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace qm
