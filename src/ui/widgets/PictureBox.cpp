// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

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
    setAttribute(Qt::WA_OpaquePaintEvent, fit == Fit::Stretch);
}

void PictureBox::setPicture(const QImage &picture)
{
    picture_ = picture;
    scaled_ = QPixmap();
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
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (picture_.size() == device && drawnAsIs(picture_.format())) {
        painter.drawImage(QRectF(rect()), picture_); // pixel for pixel: a plain copy
        return;
    }
    if (scaled_.size() != device) {
        scaled_ = QPixmap::fromImage(
            picture_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(0, 0, scaled_);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        Q_EMIT clicked();
}

} // namespace qm
