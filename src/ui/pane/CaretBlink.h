// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBasicTimer>
#include <QObject>

class QTextEdit;

namespace qm {

// Blinks a text view's caret at the desktop's cursor flash time while the view has the focus
// in the active window; the toolkit keeps the caret of a view that cannot be edited steady.
// A caret that moves shows at once and starts its period anew.
class CaretBlink : public QObject
{
public:
    explicit CaretBlink(QTextEdit &view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void restart();
    void show(bool shown);

    QTextEdit &view_;
    QBasicTimer timer_;
    int width_; // of the caret while it shows
    bool shown_ = true;
};

} // namespace qm
