// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExitArrow.h"

#include "IndexedColours.h"

#include <QPainter>
#include <QPainterPath>
#include <string_view>

namespace qm::pictures {
namespace {

// Black in four strengths, so the curve keeps smooth edges within 16 colours.
const QList<QRgb> ArrowPalette{qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255), qRgba(0, 0, 0, 190),
                               qRgba(0, 0, 0, 125), qRgba(0, 0, 0, 60)};

// Drawn on a 32-unit square, kept above its last rows: the picture hangs over the edge of
// the bar it stands in.
QPainterPath arrowShape()
{
    QPainterPath shaft;
    shaft.moveTo(6.5, 25.5);
    shaft.cubicTo(5, 15.5, 10.5, 10.5, 19.5, 10.5);
    QPainterPathStroker stroker;
    stroker.setWidth(5.5);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath shape = stroker.createStroke(shaft);
    QPainterPath head;
    head.moveTo(18, 2.5);
    head.lineTo(30, 10.5);
    head.lineTo(18, 18.5);
    head.closeSubpath();
    return shape.united(head);
}

// At 16 pixels a scaled curve blurs; this one is placed by hand. '#' is full black, '+', '-'
// and '.' the lighter strengths of the palette, ' ' transparent.
const char *const SmallArrow[] = {
    "                ", //
    "         #-     ", //
    "         ##-    ", //
    "         ###-   ", //
    "     -#######-  ", //
    "    +#########+ ", //
    "   +#########-  ", //
    " +####-  ###-   ", //
    " ####-   ##-    ", //
    " ###+    #-     ", //
    " ###            ", //
    " ###            ", //
    " ###            ", //
    " +#+            ", //
    "                ", //
    "                ", //
};

QImage smallArrow()
{
    QImage image(16, 16, QImage::Format_Indexed8);
    image.setColorTable(ArrowPalette);
    constexpr std::string_view strengths = " #+-.";
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, uint(strengths.find(SmallArrow[y][x])));
    return image;
}

QImage smoothArrow(int size)
{
    QImage drawing(size, size, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.fillPath(arrowShape(), Qt::black);
    painter.end();
    return ToIndexed(drawing, ArrowPalette);
}

} // namespace

QImage DrawExitArrow(int size)
{
    return size == 16 ? smallArrow() : smoothArrow(size);
}

} // namespace qm::pictures
