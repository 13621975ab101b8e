// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <QComboBox>

namespace qm {

// A choice-only drop-down list whose entries are code page 936 texts. Changes made from
// code (adding, removing, selecting) raise nothing; every change of the selection by the
// user raises userChanged() once, after the selection has changed. Its list opens below it
// (above when the screen has no room below), at least as wide as the control, with at most
// eight entries and a scroll bar for the rest. While it has the focus its text is shown in
// the selection colours.
class PageComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit PageComboBox(QWidget *parent);

    void clearEntries();
    void addEntry(const Bytes &text);
    void selectFromCode(int index);

    int itemIndex() const { return currentIndex(); }
    // The selected entry's text; empty while none is selected.
    Bytes text() const;

    void showPopup() override;

Q_SIGNALS:
    void userChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace qm
