// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bevel.h"

#include "Palette.h"

#include <QPainter>

namespace qm {

Bevel::Bevel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A line's end points are drawn, so right() is the last column. The shadow runs from
    // the bottom-left corner up and across, the highlight from the top-right corner down and
    // back, each stopping short of the other's start: the top-right corner is highlight, the
    // bottom-left one shadow.
    const QRect r = rect();
    painter.setPen(Palette::ButtonShadow);
    painter.drawLine(r.bottomLeft(), r.topLeft());
    painter.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    painter.setPen(Palette::ButtonHighlight);
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomRight(), r.bottomLeft() + QPoint(1, 0));
}

} // namespace qm
