// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxIcons.h"

#include "Fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <stdexcept>

namespace qm::pictures {
namespace {

const QColor Outline(0, 0, 0);
const QColor Shadow(0, 0, 0, 80);

// The shadow every icon casts below and right of it.
void shadow(QPainter &painter, const QPainterPath &shape)
{
    painter.fillPath(shape.translated(2, 2), Shadow);
}

void drawError(QPainter &painter)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(15, 15), 13.5, 13.5);
    shadow(painter, disc);
    painter.fillPath(disc, QColor(224, 0, 0));
    painter.strokePath(disc, QPen(QColor(128, 0, 0), 1));
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(10, 10), QPointF(20, 20));
    painter.drawLine(QPointF(20, 10), QPointF(10, 20));
}

// A bold letter centred on the icon's middle.
void letter(QPainter &painter, const QString &text, const QPointF &middle, const QColor &colour)
{
    QPainterPath glyph;
    glyph.addText(0, 0, SerifFont(20, true), text);
    glyph.translate(middle - glyph.boundingRect().center());
    painter.fillPath(glyph, colour);
}

void drawWarning(QPainter &painter)
{
    QPainterPath triangle;
    triangle.moveTo(15.5, 2.5);
    triangle.lineTo(29.5, 27.5);
    triangle.lineTo(1.5, 27.5);
    triangle.closeSubpath();
    shadow(painter, triangle);
    painter.fillPath(triangle, QColor(255, 240, 0));
    painter.strokePath(triangle, QPen(Outline, 1));
    letter(painter, QStringLiteral("!"), QPointF(15.5, 18), Outline);
}

void drawLetterDisc(QPainter &painter, const QString &text)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(15, 15), 13.5, 13.5);
    shadow(painter, disc);
    painter.fillPath(disc, Qt::white);
    painter.strokePath(disc, QPen(Outline, 1));
    letter(painter, text, QPointF(15, 15), QColor(0, 0, 200));
}

} // namespace

QString BoxIconName(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Error:
        return QStringLiteral("error");
    case BoxIcon::Warning:
        return QStringLiteral("warning");
    case BoxIcon::Information:
        return QStringLiteral("information");
    case BoxIcon::Question:
        return QStringLiteral("question");
    }
    throw std::invalid_argument("no such box icon");
}

// Drawn on a 32-unit square, scaled to the size: a shape, not pixels, so each size is drawn
// from it afresh.
QImage DrawBoxIcon(BoxIcon icon, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / double(BoxIconSize), size / double(BoxIconSize));
    switch (icon) {
    case BoxIcon::Error:
        drawError(painter);
        break;
    case BoxIcon::Warning:
        drawWarning(painter);
        break;
    case BoxIcon::Information:
        drawLetterDisc(painter, QStringLiteral("i"));
        break;
    case BoxIcon::Question:
        drawLetterDisc(painter, QStringLiteral("?"));
        break;
    }
    painter.end();
    return image;
}

} // namespace qm::pictures
