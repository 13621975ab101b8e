// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QTextDocument>
#include <utility>

class QTextCursor;

namespace qm {

class RichEditPane;

// What assistive tools see of a pane: read-only text, with its caret and selection, read by
// character, word, sentence, line and paragraph. A pane holds up to millions of characters,
// and tools ask for text and places of any range, so every answer is bounded: a text request
// gives at most MaxText characters, and only the characters in view have a place on the
// screen (a tool's request for the extents of a range unites every character's place).
class PaneAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    static constexpr int MaxText = 1 << 20;

    explicit PaneAccessible(RichEditPane *pane);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    RichEditPane *pane() const;
    QTextCursor cursorAt(int offset) const;
    // The piece of the given kind around offset, as [start, end).
    std::pair<int, int> boundaries(int offset, QAccessible::TextBoundaryType type) const;
    QString piece(std::pair<int, int> range, int *startOffset, int *endOffset) const;
    // The characters in view, [first, last]; worked out again only when the view changed.
    std::pair<int, int> inView() const;

    struct View
    {
        QPointer<QTextDocument> document;
        int revision = -1;
        int scrolled = -1;
        QSize size;
        std::pair<int, int> range{0, -1};
    };
    mutable View view_;
};

} // namespace qm
