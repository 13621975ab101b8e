// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>

namespace qm {

// A radio button that reports only what the user changes: clicking the unselected button
// selects it and raises userClicked() once; clicking the selected one raises nothing, and
// neither does a change made from code. Only the selected button is a tab stop. It asks the
// style for the flat look, in sky blue with the caption in lime; a click anywhere on it counts.
class SourceRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    SourceRadioButton(const QString &caption, QWidget *parent);

    // Selects the button without raising userClicked().
    void setCheckedFromCode(bool checked);

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;

Q_SIGNALS:
    void userClicked();

private:
    void updateTabStop(bool checked);

    bool changedByUser_ = false;
};

} // namespace qm
