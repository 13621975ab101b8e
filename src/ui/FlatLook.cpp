// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FlatLook.h"

#include "ClassicStyle.h"
#include "Palette.h"

#include <QFrame>

namespace qm::FlatLook {

void Apply(QFrame &control, const FlatFrame &frame)
{
    ClassicStyle::UseFlatFrame(control, frame);
    QPalette colours = control.palette();
    colours.setColor(QPalette::Base, Palette::Lavender);
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    control.setPalette(colours);
}

} // namespace qm::FlatLook
