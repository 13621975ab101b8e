// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FlatFrame.h"

#include "Palette.h"

#include <QPainter>
#include <QRect>

namespace qm {

void FlatFrame::paint(QPainter &painter, const QRect &outer) const
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    QRect ring = outer.adjusted(0, 0, -1, -1);
    for (const QColor &colour : rings) {
        painter.setPen(colour);
        painter.drawRect(ring);
        ring.adjust(1, 1, -1, -1);
    }
    painter.restore();
}

FlatFrame FlatFrame::outerOnly()
{
    return {{Palette::ButtonShadow}};
}

FlatFrame FlatFrame::outerAndInner()
{
    return {{Palette::ButtonShadow, Palette::ButtonFace}};
}

} // namespace qm
