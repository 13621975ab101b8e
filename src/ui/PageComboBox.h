#pragma once

#include "Bytes.h"

#include <QComboBox>

namespace qm {

// A choice-only drop-down list whose entries are code page 936 texts. Changes made from
// code (adding, removing, selecting) raise nothing; every change of the selection by the
// user raises userChanged() once, after the selection has changed.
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

Q_SIGNALS:
    void userChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool fromCode_ = false;
};

} // namespace qm
