// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineScroller.h"

#include "DocumentLine.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace qm {

LineScroller::LineScroller(QTextEdit &view) : QObject(&view), view_(view)
{
    QScrollBar *bar = view_.verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, &LineScroller::keepRangeOnLines);
    connect(bar, &QScrollBar::valueChanged, this, &LineScroller::keepValueOnLines);
    view_.viewport()->installEventFilter(this);
    bar->installEventFilter(this);
}

// The first line stands at the start, below the document's margin.
int LineScroller::valueOf(const DocumentLine &line)
{
    return line.previous().isValid() ? int(std::lround(line.top())) : 0;
}

int LineScroller::onLine(int value, bool downwards) const
{
    const QTextDocument &document = *view_.document();
    const DocumentLine line = downwards ? DocumentLine::atOrAfter(document, value - 0.5)
                                        : DocumentLine::atOrBefore(document, value + 0.5);
    return line.isValid() ? valueOf(line) : value;
}

// The last position shows the last lines whole, with room to spare below them. While the
// layout runs, the range is the toolkit's guess from the part laid out, and the lines at its
// end are not there yet: the range is put on lines when the layout ends, whether or not the
// guess changes then.
void LineScroller::keepRangeOnLines()
{
    const QTextDocument &document = *view_.document();
    if (!DocumentLine::layoutReachedEnd(document)) {
        connect(document.documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                &LineScroller::keepRangeOnLines, Qt::UniqueConnection);
        return;
    }
    QScrollBar *bar = view_.verticalScrollBar();
    const int end = onLine(bar->maximum(), true);
    if (end > bar->maximum())
        bar->setRange(bar->minimum(), end);
}

void LineScroller::keepValueOnLines(int value)
{
    QScrollBar *bar = view_.verticalScrollBar();
    const int previous = std::exchange(last_, value);
    if (snapping_ || bar->isSliderDown() || value == bar->minimum() || value == bar->maximum())
        return;
    const int snapped = onLine(value, value > previous);
    if (snapped == value)
        return;
    snapping_ = true;
    bar->setValue(snapped);
    snapping_ = false;
}

void LineScroller::scrollLines(int lines)
{
    QScrollBar *bar = view_.verticalScrollBar();
    const int value = bar->value();
    DocumentLine line = DocumentLine::at(*view_.document(), value);
    if (line.isValid() && valueOf(line) < value && lines > 0)
        line = line.next(); // the top line is cut: it counts as scrolled past
    for (int i = 0; i < std::abs(lines) && line.isValid(); ++i) {
        const DocumentLine step = lines > 0 ? line.next() : line.previous();
        if (!step.isValid())
            break;
        line = step;
    }
    if (line.isValid())
        bar->setValue(valueOf(line));
}

int LineScroller::scrollPage(int direction)
{
    QScrollBar *bar = view_.verticalScrollBar();
    const int before = bar->value();
    const int height = view_.viewport()->height();
    int target = 0;
    if (direction > 0) {
        const double bottom = before + height;
        DocumentLine line = DocumentLine::at(*view_.document(), bottom - 1);
        if (line.isValid() && line.bottom() <= bottom + 0.5)
            line = line.next();
        target = line.isValid() ? valueOf(line) : bar->maximum();
    } else {
        target = onLine(before - height, true);
    }
    if (target == before)
        scrollLines(direction); // a line taller than the view
    else
        bar->setValue(target);
    return bar->value() - before;
}

bool LineScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto *wheel = static_cast<QWheelEvent *>(event);
    wheelTurn_ += wheel->angleDelta().y();
    const int notches = wheelTurn_ / QWheelEvent::DefaultDeltasPerStep;
    wheelTurn_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        scrollLines(-notches * QApplication::wheelScrollLines());
    return true;
}

} // namespace qm
