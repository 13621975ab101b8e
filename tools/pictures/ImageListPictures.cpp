// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageListPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <stdexcept>

namespace qm::pictures {
namespace {

// Each picture is drawn on a 16-unit grid, `unit` pixels a unit: 1 for the pictures of scale
// 1, 2 for those of twice the density. Outlines stay one pixel wide, as on a classic large
// icon, so that the larger drawing is finer, not only larger.
struct Grid
{
    int unit;
    QRect operator()(int x, int y, int w, int h) const
    {
        return {x * unit, y * unit, w * unit, h * unit};
    }
};

// A one-pixel outline around a filled box, both inside `area`.
void box(QPainter &painter, const QRect &area, const QColor &line, const QColor &fill)
{
    painter.fillRect(area, line);
    painter.fillRect(area.adjusted(1, 1, -1, -1), fill);
}

void drawSheet(QPainter &painter, const Grid &g, const QRect &area)
{
    const QColor line(128, 112, 60), paper(255, 246, 176), text(196, 178, 104);
    const QColor flap(230, 210, 128);
    const int u = g.unit;
    box(painter, area, line, paper);
    // a folded corner at the top right: cut off, with a shaded flap
    const int r = area.right(), t = area.top();
    painter.fillRect(QRect(r - 2 * u + 1, t, 2 * u, u), Qt::transparent);
    painter.fillRect(QRect(r - u + 1, t, u, 2 * u), Qt::transparent);
    painter.fillRect(QRect(r - 2 * u + 1, t + u, u, u), line);
    painter.fillRect(QRect(r - 3 * u + 1, t + u, u, 2 * u), flap);
    painter.fillRect(QRect(r - 2 * u + 1, t + 2 * u, u, u), flap);
    for (int y = area.top() + 4 * u; y < area.bottom() - u; y += 2 * u)
        painter.fillRect(QRect(area.left() + 2 * u, y, area.width() - 4 * u, 1), text);
}

void drawSheets(QPainter &painter, const Grid &g)
{
    drawSheet(painter, g, g(1, 1, 9, 11));
    drawSheet(painter, g, g(6, 4, 9, 11));
}

void drawFloppy(QPainter &painter, const Grid &g)
{
    const QColor line(20, 30, 72), body(56, 88, 168), lines(150, 160, 196);
    const int u = g.unit;
    box(painter, g(1, 1, 14, 14), line, body);
    painter.fillRect(g(14, 1, 1, 1), Qt::transparent); // the cut corner
    painter.fillRect(g(13, 2, 1, 1), line);
    box(painter, g(4, 1, 8, 5), line, QColor(204, 208, 218)); // shutter
    painter.fillRect(g(9, 2, 2, 3), line);
    box(painter, g(3, 8, 10, 7), line, QColor(246, 246, 246)); // label
    for (const int y : {10, 12})
        painter.fillRect(QRect(5 * u, y * u, 6 * u, u == 1 ? 1 : u - 1), lines);
}

// A raised grey button: light top and left edges, dark bottom and right ones.
void drawButton(QPainter &painter, const Grid &g)
{
    const QRect face = g(2, 2, 12, 12);
    painter.fillRect(face, QColor(64, 64, 64));
    painter.fillRect(face.adjusted(0, 0, -1, -1), Qt::white);
    painter.fillRect(face.adjusted(1, 1, -1, -1), QColor(128, 128, 128));
    painter.fillRect(face.adjusted(1, 1, -2, -2), QColor(196, 196, 196));
    const QColor dark(32, 32, 32);
    const int u = g.unit;
    for (int column = 0; column < 4 * u; ++column) // a triangle pointing right
        painter.fillRect(QRect(6 * u + column, 4 * u + column, 1, 8 * u - 2 * column), dark);
}

void drawRing(QPainter &painter, const Grid &g)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(g.unit, g.unit);
    QPainterPath ring;
    ring.addEllipse(QPointF(8, 8), 6.5, 6.5);
    ring.addEllipse(QPointF(8, 8), 3.9, 3.9);
    painter.fillPath(ring, QColor(168, 208, 250));
    painter.strokePath(ring, QPen(QColor(104, 156, 222), 0.8 / g.unit));
}

} // namespace

QImage DrawImageListPicture(int index, int size)
{
    if (size != ImageListSize && size != 2 * ImageListSize)
        throw std::invalid_argument("the image list's pictures are drawn at 16 and 32 pixels");
    const Grid grid{size / ImageListSize};
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source); // transparent fills punch holes
    switch (index) {
    case 0:
        drawSheets(painter, grid);
        break;
    case 1:
        drawFloppy(painter, grid);
        break;
    case 2:
        drawButton(painter, grid);
        break;
    case 3:
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        drawRing(painter, grid);
        break;
    default:
        throw std::invalid_argument("the image list holds pictures 0 to 3");
    }
    painter.end();
    return image;
}

} // namespace qm::pictures
