// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <initializer_list>

namespace qm {
namespace {

// The formats the screen's backing store takes as they are, which a pixmap would keep too.
bool drawnAsIs(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

PictureBox::PictureBox(Fit fit, QWidget *parent) : QWidget(parent), fit_(fit)
{
    // With Natural the background is still filled first, as the picture may not cover the control.
    setAttribute(Qt::WA_OpaquePaintEvent, fit == Fit::Stretch);
}

void PictureBox::setPicture(const QImage &picture)
{
    picture_ = picture;
    // An empty pixmap matches no visible size, so the next stretched paint scales the new picture
    // instead of reusing the old one.
    scaled_ = QPixmap();
    // The picture's own ratio counts: 200 pixels at ratio 2 make the control 100 wide.
    if (fit_ == Fit::Natural && !picture.isNull())
        resize(picture.deviceIndependentSize().toSize());
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (fit_ == Fit::Natural) {
        painter.drawImage(QPoint(0, 0), picture_);
        paintFocusRect(painter);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Sizes are compared in device pixels: a control of 100 x 50 at ratio 1.5 needs 150 x 75.
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (picture_.size() == device && drawnAsIs(picture_.format())) {
        painter.drawImage(QRectF(rect()), picture_); // pixel for pixel: a plain copy
        return;
    }
    // Smooth scaling is costly, so it runs again only after a new picture or a change of size or
    // ratio.
    if (scaled_.size() != device) {
        scaled_ = QPixmap::fromImage(
            picture_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(0, 0, scaled_);
    paintFocusRect(painter);
}

void PictureBox::paintFocusRect(QPainter &painter)
{
    if (!hasFocus())
        return;
    QStyleOptionFocusRect cue;
    cue.initFrom(this);
    // Some styles draw the rectangle only with this flag, which would otherwise be absent after
    // focus gained by mouse.
    cue.state |= QStyle::State_KeyboardFocusChange;
    cue.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &cue, &painter, this);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is down cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal, so a slot never finds a press still pending.
    pressed_ = false;
    if (click)
        Q_EMIT clicked();
}

namespace {

bool IsKey(const QKeyEvent &key, std::initializer_list<int> keys)
{
    // The keypad's Enter carries the keypad modifier, which must not count as one held down.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           std::find(keys.begin(), keys.end(), key.key()) != keys.end();
}

} // namespace

// As a button: Return and Enter act when pressed, Space when let go.
void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (IsKey(*event, {Qt::Key_Return, Qt::Key_Enter})) {
        Q_EMIT clicked();
    } else if (IsKey(*event, {Qt::Key_Space})) {
        // A first press arms the key and repeats leave it as it was. Repeats of a Space already
        // held when the focus arrived therefore arm nothing.
        spacePressed_ = !event->isAutoRepeat() || spacePressed_;
    } else {
        QWidget::keyPressEvent(event);
    }
}

void PictureBox::keyReleaseEvent(QKeyEvent *event)
{
    // Holding a key also sends repeated releases; only the real one may click.
    if (IsKey(*event, {Qt::Key_Space}) && !event->isAutoRepeat() && spacePressed_) {
        spacePressed_ = false;
        Q_EMIT clicked();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    // Space let go after the focus has left and come back must not click.
    spacePressed_ = false;
    QWidget::focusOutEvent(event);
    update();
}

} // namespace qm
