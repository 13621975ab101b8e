// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageListPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <stdexcept>

namespace qm::pictures {
namespace {

// A one-pixel outline around a filled box, both inside `box`.
void box(QPainter &painter, const QRect &area, const QColor &line, const QColor &fill)
{
    painter.fillRect(area, line);
    painter.fillRect(area.adjusted(1, 1, -1, -1), fill);
}

void hline(QPainter &painter, int x1, int x2, int y, const QColor &colour)
{
    painter.fillRect(QRect(QPoint(x1, y), QPoint(x2, y)), colour);
}

void drawSheet(QPainter &painter, const QRect &area)
{
    const QColor line(128, 112, 60), paper(255, 246, 176), text(196, 178, 104);
    box(painter, area, line, paper);
    // a folded corner at the top right: cut off, with a shaded flap
    const int r = area.right(), t = area.top();
    for (const QPoint cut : {QPoint(r - 1, t), QPoint(r, t), QPoint(r, t + 1)})
        painter.fillRect(QRect(cut, cut), Qt::transparent);
    painter.fillRect(QRect(r - 1, t + 1, 1, 1), line);
    painter.fillRect(QRect(r - 2, t + 1, 1, 2), QColor(230, 210, 128));
    painter.fillRect(QRect(r - 1, t + 2, 1, 1), QColor(230, 210, 128));
    for (int y = area.top() + 4; y < area.bottom() - 1; y += 2)
        hline(painter, area.left() + 2, area.right() - 2, y, text);
}

void drawSheets(QPainter &painter)
{
    drawSheet(painter, QRect(1, 1, 9, 11));
    drawSheet(painter, QRect(6, 4, 9, 11));
}

void drawFloppy(QPainter &painter)
{
    const QColor line(20, 30, 72), body(56, 88, 168);
    box(painter, QRect(1, 1, 14, 14), line, body);
    painter.fillRect(QRect(14, 1, 1, 1), Qt::transparent); // the cut corner
    painter.fillRect(QRect(13, 2, 1, 1), line);
    box(painter, QRect(4, 1, 8, 5), line, QColor(204, 208, 218)); // shutter
    painter.fillRect(QRect(9, 2, 2, 3), line);
    box(painter, QRect(3, 8, 10, 7), line, QColor(246, 246, 246)); // label
    hline(painter, 5, 10, 10, QColor(150, 160, 196));
    hline(painter, 5, 10, 12, QColor(150, 160, 196));
}

// A raised grey button: light top and left edges, dark bottom and right ones.
void drawButton(QPainter &painter)
{
    const QRect face(2, 2, 12, 12);
    painter.fillRect(face, QColor(64, 64, 64));
    painter.fillRect(face.adjusted(0, 0, -1, -1), Qt::white);
    painter.fillRect(face.adjusted(1, 1, -1, -1), QColor(128, 128, 128));
    painter.fillRect(face.adjusted(1, 1, -2, -2), QColor(196, 196, 196));
    const QColor dark(32, 32, 32);
    for (int column = 0; column < 4; ++column) // a triangle pointing right
        painter.fillRect(QRect(6 + column, 4 + column, 1, 8 - 2 * column), dark);
}

void drawRing(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath ring;
    ring.addEllipse(QPointF(8, 8), 6.5, 6.5);
    ring.addEllipse(QPointF(8, 8), 3.9, 3.9);
    painter.fillPath(ring, QColor(168, 208, 250));
    painter.strokePath(ring, QPen(QColor(104, 156, 222), 0.8));
}

} // namespace

QImage DrawImageListPicture(int index)
{
    QImage image(ImageListSize, ImageListSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source); // transparent fills punch holes
    switch (index) {
    case 0:
        drawSheets(painter);
        break;
    case 1:
        drawFloppy(painter);
        break;
    case 2:
        drawButton(painter);
        break;
    case 3:
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        drawRing(painter);
        break;
    default:
        throw std::invalid_argument("the image list holds pictures 0 to 3");
    }
    painter.end();
    return image;
}

} // namespace qm::pictures
