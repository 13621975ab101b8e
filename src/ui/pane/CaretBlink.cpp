// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaretBlink.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTextEdit>
#include <QTimerEvent>

namespace qm {

// Blinks by switching the view's cursor width between zero and its original value. Focus changes,
// window activation and caret moves all lead to restart(), which shows the caret and decides
// whether the timer runs; each tick then flips it.
CaretBlink::CaretBlink(QTextEdit &view) : QObject(&view), view_(view), width_(view.cursorWidth())
{
    view.installEventFilter(this);
    connect(&view, &QTextEdit::cursorPositionChanged, this, &CaretBlink::restart);
}

bool CaretBlink::eventFilter(QObject *watched, QEvent *event)
{
    // A view being destroyed loses the focus once it is no longer a text view.
    if (!qobject_cast<QTextEdit *>(watched))
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        restart();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CaretBlink::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == timer_.timerId())
        show(!shown_);
}

void CaretBlink::restart()
{
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time is a whole cycle, so each phase gets half: 1000 gives 500 ms. Below 2 the
    // half would be zero, so the caret stays steady.
    if (flash >= 2 && view_.hasFocus() && view_.isActiveWindow())
        timer_.start(flash / 2, this);
    else
        timer_.stop();
    show(true);
}

void CaretBlink::show(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    view_.setCursorWidth(shown ? width_ : 0);
    // Widened because the cursor's rectangle shrinks with its width, while the old caret's pixels
    // still need repainting.
    view_.viewport()->update(view_.cursorRect().adjusted(-width_, 0, width_, 0));
}

} // namespace qm
