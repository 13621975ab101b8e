// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Panels.h"

#include "Fonts.h"
#include "SoftShadow.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace qm::pictures {
namespace {

constexpr qreal PanelRadius = 7;
constexpr qreal TabSlant = 7;
constexpr qreal TabRadius = 6;

// Half-pixel insets put one-pixel lines on whole pixels.
QRectF lineRect(const QRect &rect, qreal inset)
{
    return QRectF(rect).adjusted(inset + 0.5, inset + 0.5, -inset - 0.5, -inset - 0.5);
}

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void drawShadow(QPainter &painter, const QRect &rect)
{
    const QSize canvas(painter.device()->width(), painter.device()->height());
    const QPainterPath shape = roundedRect(QRectF(rect).translated(0, 2), PanelRadius);
    painter.drawImage(0, 0, SoftShadow(shape, canvas, QColor(20, 30, 60, 120), 6));
}

// The tab's top and sides, open at the bottom.
QPainterPath tabOutline(const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left() + TabSlant, r.top() + TabRadius);
    path.quadTo(r.left() + TabSlant, r.top(), r.left() + TabSlant + TabRadius, r.top());
    path.lineTo(r.right() - TabSlant - TabRadius, r.top());
    path.quadTo(r.right() - TabSlant, r.top(), r.right() - TabSlant, r.top() + TabRadius);
    path.lineTo(r.right(), r.bottom());
    return path;
}

// Kai strokes are thin; a fine outline of the fill's own colour makes them carry.
void drawLabel(QPainter &painter, const QRect &rect, const PanelColours &colours,
               const QString &label)
{
    const QFont font = KaiFont(18);
    const QFontMetricsF metrics(font);
    const QPointF start(rect.center().x() + 0.5 - metrics.horizontalAdvance(label) / 2,
                        rect.center().y() + 1.5 + (metrics.ascent() - metrics.descent()) / 2);
    QPainterPath text;
    text.addText(start, font, label);
    painter.strokePath(text.translated(1, 1), QPen(colours.edge, 1.2));
    painter.fillPath(text.translated(1, 1), colours.edge);
    painter.strokePath(text, QPen(Qt::white, 0.5));
    painter.fillPath(text, Qt::white);
}

} // namespace

void DrawPanel(QPainter &painter, const QRect &rect, const PanelColours &colours)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawShadow(painter, rect);
    QLinearGradient fill(0, rect.top(), 0, rect.bottom());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);
    painter.fillPath(roundedRect(QRectF(rect), PanelRadius), fill);
    painter.setPen(QPen(colours.edge, 1));
    painter.drawPath(roundedRect(lineRect(rect, 0), PanelRadius));
    painter.setPen(QPen(colours.highlight, 1));
    painter.drawPath(roundedRect(lineRect(rect, 1), PanelRadius - 1));
    painter.restore();
}

void DrawTab(QPainter &painter, const QRect &rect, const PanelColours &colours,
             const QString &label, bool joined)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = lineRect(rect, 0);
    QPainterPath body = tabOutline(outer);
    body.closeSubpath();
    QLinearGradient fill(0, rect.top(), 0, rect.bottom());
    fill.setColorAt(0, colours.top.lighter(125));
    fill.setColorAt(1, joined ? colours.top : colours.bottom);
    painter.fillPath(body, fill);
    painter.setPen(QPen(colours.edge, 1));
    painter.drawPath(joined ? tabOutline(outer) : body);
    painter.setPen(QPen(colours.highlight, 1));
    painter.drawPath(tabOutline(lineRect(rect, 1).adjusted(0, 0, 0, joined ? 2 : -1)));
    drawLabel(painter, rect, colours, label);
    painter.restore();
}

} // namespace qm::pictures
