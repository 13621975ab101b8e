// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SourceRadioButton.h"

#include "ClassicStyle.h"
#include "Fonts.h"
#include "Palette.h"

namespace qm {

// Tells the user's choice from one made in code through a flag: nextCheckState, which runs on
// activation but not on setChecked, sets it, and the clicked handler that follows consumes it.
SourceRadioButton::SourceRadioButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    ClassicStyle::Apply(*this, Look::FlatRadioButton);
    setFont(RadioFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Palette::SkyBlue);
    colours.setColor(QPalette::WindowText, Palette::Lime);
    setPalette(colours);
    // toggled reports changes only, so the initial unchecked state needs its own call.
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
    // Read before the base class checks the button; afterwards it would be checked and the flag
    // false every time.
    changedByUser_ = !isChecked();
    QRadioButton::nextCheckState();
}

bool SourceRadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void SourceRadioButton::updateTabStop(bool checked)
{
    setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace qm
