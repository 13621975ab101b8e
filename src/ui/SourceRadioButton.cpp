// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SourceRadioButton.h"

#include "Fonts.h"
#include "Palette.h"

#include <QPainter>

namespace qm {
namespace {

constexpr int MarkSize = 12; // the flat round mark
constexpr int CaptionLeft = 17;

} // namespace

SourceRadioButton::SourceRadioButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    setFont(RadioFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Palette::SkyBlue);
    colours.setColor(QPalette::WindowText, Palette::Lime);
    setPalette(colours);
    updateTabStop(false);
    connect(this, &QAbstractButton::toggled, this, &SourceRadioButton::updateTabStop);
    // clicked() follows nextCheckState() for every activation by mouse or keyboard.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(changedByUser_, false))
            Q_EMIT userClicked();
    });
}

void SourceRadioButton::setCheckedFromCode(bool checked)
{
    setChecked(checked);
}

void SourceRadioButton::nextCheckState()
{
    changedByUser_ = !isChecked();
    QRadioButton::nextCheckState();
}

bool SourceRadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void SourceRadioButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF mark(1.5, (height() - MarkSize) / 2 + 0.5, MarkSize - 1, MarkSize - 1);
    painter.setPen(Palette::ButtonShadow);
    painter.setBrush(isDown() ? Palette::ButtonFace : Palette::ButtonHighlight);
    painter.drawEllipse(mark);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(mark.center(), 2.0, 2.0);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect caption = rect().adjusted(CaptionLeft, 0, 0, 0);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    QRect drawn;
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, text(), &drawn);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(drawn.adjusted(-1, 0, 0, -1) & rect().adjusted(0, 0, -1, -1));
    }
}

void SourceRadioButton::updateTabStop(bool checked)
{
    setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace qm
