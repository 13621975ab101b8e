// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDesign.h"

#include "Layout.h"
#include "Panels.h"
#include "TabCaptions.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace qm::pictures {
namespace {

const PanelColours Blue{QColor(74, 127, 200), QColor(43, 90, 160), QColor(28, 63, 120),
                        QColor(176, 204, 242, 190)};
const PanelColours SeaGreen{QColor(63, 174, 120), QColor(35, 122, 77), QColor(23, 85, 58),
                            QColor(176, 232, 204, 190)};

void drawPage(QPainter &painter)
{
    QLinearGradient down(0, 0, 0, figures::Window.height());
    down.setColorAt(0, QColor(234, 239, 246));
    down.setColorAt(1, QColor(206, 215, 230));
    painter.fillRect(figures::Window, down);
}

void drawBar(QPainter &painter)
{
    const QRect bar = layout::Bar;
    QLinearGradient down(0, bar.top(), 0, bar.bottom());
    down.setColorAt(0, QColor(246, 249, 253));
    down.setColorAt(1, QColor(216, 225, 238));
    painter.fillRect(bar, down);
}

// A tray under the two radio buttons, so that they read as one choice.
void drawSourceTray(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(74, 112, 168), 1));
    painter.setBrush(QColor(132, 172, 224));
    painter.drawRoundedRect(QRectF(layout::SourceTray).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.restore();
    painter.fillRect(figures::CategorySource, Palette::SkyBlue);
    painter.fillRect(figures::ForumSource, Palette::SkyBlue);
}

// A light round plate behind the exit picture keeps the black arrow clear.
void drawExitPlate(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(figures::Exit).center() - QPointF(0, 1.5);
    QRadialGradient light(centre - QPointF(4, 5), 20);
    light.setColorAt(0, QColor(255, 255, 255));
    light.setColorAt(1, QColor(200, 214, 234));
    painter.setPen(QPen(QColor(140, 160, 196), 1));
    painter.setBrush(light);
    painter.drawEllipse(centre, 13.5, 13.5);
    painter.restore();
}

// Lavender wells under the panes, with a dark line around each, as if set into the panel.
void drawWell(QPainter &painter, const QRect &pane, const PanelColours &colours)
{
    painter.fillRect(pane.adjusted(-1, -1, 1, 1), colours.edge);
    painter.fillRect(pane, Palette::Lavender);
}

void drawAnswerRule(QPainter &painter)
{
    const QRect tab = layout::AnswerTab;
    const int y = tab.top() + tab.height() / 2 + 2;
    QLinearGradient fade(tab.right() + 8, 0, figures::Window.right() - 8, 0);
    fade.setColorAt(0, SeaGreen.bottom);
    fade.setColorAt(
        1, QColor(SeaGreen.bottom.red(), SeaGreen.bottom.green(), SeaGreen.bottom.blue(), 0));
    const int length = figures::Window.right() - tab.right() - 16;
    painter.fillRect(QRect(tab.right() + 8, y, length, 1), fade);
    painter.fillRect(QRect(tab.right() + 8, y + 1, length, 1), QColor(255, 255, 255, 160));
}

} // namespace

DesignVariant BuiltInDesign()
{
    return {BannerStyle{QColor(16, 32, 86), QColor(30, 78, 156), QColor(44, 124, 196),
                        QColor(255, 244, 200), QColor(214, 166, 62), QColor(236, 243, 255),
                        QColor(216, 180, 92), QString()}};
}

DesignVariant SampleDesign()
{
    return {BannerStyle{QColor(74, 38, 10), QColor(150, 88, 24), QColor(214, 150, 52),
                        QColor(255, 252, 240), QColor(238, 196, 120), QColor(255, 246, 225),
                        QColor(120, 30, 20), QStringLiteral(u"示例")}};
}

QImage DrawWindowDesign(const DesignVariant &variant)
{
    QImage image(figures::Window.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawPage(painter);
    DrawBanner(painter, layout::Banner, variant.banner);
    drawBar(painter);
    drawSourceTray(painter);
    DrawTab(painter, layout::TitlesTab, Blue, qm::TabCaptions::Titles, false);
    DrawTab(painter, layout::DetailsTab, Blue, qm::TabCaptions::Details, false);
    drawExitPlate(painter);
    DrawPanel(painter, layout::UpperPanel, Blue);
    drawWell(painter, figures::TopicList, Blue);
    drawWell(painter, figures::QuestionPane, Blue);
    DrawPanel(painter, layout::LowerPanel, SeaGreen);
    DrawTab(painter, layout::AnswerTab, SeaGreen, qm::TabCaptions::Answer, true);
    drawAnswerRule(painter);
    drawWell(painter, figures::AnswerPane, SeaGreen);
    painter.end();
    return image;
}

} // namespace qm::pictures
