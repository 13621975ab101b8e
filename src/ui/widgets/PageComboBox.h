// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <memory>

namespace qm {

// A choice-only drop-down list whose entries are code page 936 texts. Changes made from
// code (adding, removing, selecting) raise nothing; every change of the selection by the
// user raises userChanged() once, after the selection has changed. Its list opens below it
// (above when the screen has no room below), at least as wide as the control, with at most
// eight entries and a scroll bar for the rest. While it has the focus its text is shown in
// the selection colours. The wheel turns the entries only while it has the focus, and never
// gives it the focus. Entries changed from code are put in place all at once when one is
// selected, so that assistive tools hear one change of its text, not one per entry.
class PageComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit PageComboBox(QWidget *parent);

    void clearEntries();
    void addEntry(const Bytes &text);
    void selectFromCode(int index);

    int itemIndex() const { return pending_ ? -1 : currentIndex(); }
    // The selected entry's text; empty while none is selected.
    Bytes text() const;

    void showPopup() override;

Q_SIGNALS:
    void userChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QStandardItemModel &pendingEntries();
    void putEntriesInPlace(int selected);
    // Tells assistive tools that the shown text was replaced, when it was.
    void tellTextChange();

    std::unique_ptr<QStandardItemModel> pending_; // entries changed since the last selection
    QString toldText_;                            // the text tools last heard
};

} // namespace qm
