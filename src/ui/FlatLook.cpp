// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FlatLook.h"

#include "Palette.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>

namespace qm::FlatLook {

void Apply(QFrame &control, const FlatFrame &frame)
{
    control.setFrameStyle(QFrame::Box | QFrame::Plain);
    control.setLineWidth(frame.width());
    QPalette colours = control.palette();
    colours.setColor(QPalette::Base, Palette::Lavender);
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    control.setPalette(colours);
}

void PaintOver(QWidget &control, const QEvent &event, const FlatFrame &frame)
{
    if (event.type() != QEvent::Paint)
        return;
    QPainter painter(&control);
    frame.paint(painter, control.rect());
}

} // namespace qm::FlatLook
