// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QTextEdit;

namespace qm {

class DocumentLine;

// Keeps a text view's vertical scroll on whole lines: wherever the view comes to rest below
// the document's start, a line starts at its top edge, the end of the range included, so no
// line is cut at the top. The wheel scrolls by the system's number of lines per notch, over
// the text and over the scroll bar; only dragging the scroll box moves freely.
class LineScroller : public QObject
{
public:
    explicit LineScroller(QTextEdit &view);

    // Down for a positive number of lines, up for a negative one.
    void scrollLines(int lines);
    // A page down (1) or up (-1): the first line not shown whole comes to the top, or the
    // top line goes to the bottom. Gives the distance scrolled, in pixels.
    int scrollPage(int direction);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The nearest position at or past `value` that starts a line, downwards or upwards.
    int onLine(int value, bool downwards) const;
    static int valueOf(const DocumentLine &line);
    void keepRangeOnLines();
    void keepValueOnLines(int value);

    QTextEdit &view_;
    int last_ = 0;
    bool snapping_ = false;
    int wheelTurn_ = 0; // of a notch not yet scrolled
};

} // namespace qm
