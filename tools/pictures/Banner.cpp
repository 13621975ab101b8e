// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Banner.h"

#include "Fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace qm::pictures {
namespace {

const QString Title = QStringLiteral("Quillmoor");
const QString Subtitle = QStringLiteral(u"编程问答集");
const QString CodeGlyphs = QStringLiteral("{ }  < / >  ? ;  ( )  = =");

void drawBackground(QPainter &painter, const QRect &rect, const BannerStyle &style)
{
    QLinearGradient across(rect.left(), 0, rect.right(), 0);
    across.setColorAt(0, style.left);
    across.setColorAt(0.55, style.middle);
    across.setColorAt(1, style.right);
    painter.fillRect(rect, across);
    QLinearGradient gloss(0, rect.top(), 0, rect.top() + rect.height() / 2);
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), rect.height() / 2), gloss);
    painter.fillRect(QRect(rect.left(), rect.bottom() - 1, rect.width(), 2), style.rule);
}

QPainterPath featherVane()
{
    QPainterPath vane;
    vane.moveTo(13, 35);
    vane.cubicTo(6, 22, 22, 6, 42, 2);
    vane.cubicTo(38, 14, 30, 30, 17, 37);
    vane.closeSubpath();
    return vane;
}

void drawQuill(QPainter &painter, const BannerStyle &style)
{
    QLinearGradient light(10, 36, 42, 2);
    light.setColorAt(0, style.titleDark);
    light.setColorAt(1, QColor(255, 255, 255));
    painter.fillPath(featherVane(), light);
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    for (int i = 0; i < 5; ++i) // notches in the vane
        painter.drawLine(QPointF(20 + i * 4.5, 28 - i * 5), QPointF(25 + i * 4.5, 30 - i * 5));
    QPainterPath shaft;
    shaft.moveTo(8, 43);
    shaft.quadTo(20, 26, 41, 3);
    painter.setPen(QPen(style.titleDark.darker(140), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(shaft);
}

qreal drawTitle(QPainter &painter, qreal x, qreal baseline, const BannerStyle &style)
{
    const QFont font = SerifFont(29, true);
    QPainterPath text;
    text.addText(x, baseline, font, Title);
    painter.fillPath(text.translated(1.5, 1.5), QColor(0, 0, 0, 110));
    QLinearGradient fill(0, baseline - 22, 0, baseline);
    fill.setColorAt(0, style.titleLight);
    fill.setColorAt(1, style.titleDark);
    painter.fillPath(text, fill);
    painter.strokePath(text, QPen(style.titleDark.darker(170), 0.7));
    return x + QFontMetricsF(font).horizontalAdvance(Title);
}

void drawDiamond(QPainter &painter, QPointF centre, const QColor &colour)
{
    QPainterPath diamond;
    diamond.moveTo(centre + QPointF(0, -4));
    diamond.lineTo(centre + QPointF(4, 0));
    diamond.lineTo(centre + QPointF(0, 4));
    diamond.lineTo(centre + QPointF(-4, 0));
    diamond.closeSubpath();
    painter.fillPath(diamond, colour);
}

void drawSubtitle(QPainter &painter, qreal x, qreal baseline, const BannerStyle &style)
{
    drawDiamond(painter, QPointF(x + 12, baseline - 8), style.titleLight);
    painter.setFont(KaiFont(23));
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(QPointF(x + 27, baseline + 1), Subtitle);
    painter.setPen(style.subtitle);
    painter.drawText(QPointF(x + 26, baseline), Subtitle);
}

void drawCodeGlyphs(QPainter &painter, const QRect &rect, bool stamped)
{
    const int right = rect.right() - (stamped ? 110 : 10);
    painter.setFont(MonoFont(22));
    painter.setPen(QColor(255, 255, 255, 40));
    painter.drawText(QRect(right - 320, rect.top(), 320, rect.height()),
                     Qt::AlignRight | Qt::AlignVCenter, CodeGlyphs);
}

// A red seal, tilted a little, as a stamp on paper.
void drawStamp(QPainter &painter, const QRect &rect, const QString &stamp)
{
    painter.save();
    painter.translate(rect.right() - 62, rect.center().y() + 1);
    painter.rotate(-6);
    const QRectF seal(-34, -17, 68, 34);
    painter.setPen(QPen(QColor(255, 240, 230), 2));
    painter.setBrush(QColor(196, 30, 36));
    painter.drawRoundedRect(seal, 5, 5);
    painter.setPen(QPen(QColor(255, 240, 230), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(seal.adjusted(3, 3, -3, -3), 3, 3);
    painter.setFont(KaiFont(24));
    painter.setPen(QColor(255, 248, 240));
    painter.drawText(seal.adjusted(0, 2, 0, 0), Qt::AlignCenter, stamp);
    painter.restore();
}

} // namespace

void DrawBanner(QPainter &painter, const QRect &rect, const BannerStyle &style)
{
    painter.save();
    painter.setClipRect(rect);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawBackground(painter, rect, style);
    drawCodeGlyphs(painter, rect, !style.stamp.isEmpty());
    drawQuill(painter, style);
    const qreal baseline = rect.top() + 32;
    const qreal titleEnd = drawTitle(painter, rect.left() + 50, baseline, style);
    drawSubtitle(painter, titleEnd + 6, baseline, style);
    if (!style.stamp.isEmpty())
        drawStamp(painter, rect, style.stamp);
    painter.restore();
}

} // namespace qm::pictures
