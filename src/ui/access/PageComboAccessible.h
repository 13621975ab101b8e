// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace qm {

class PageComboBox;

// What assistive tools see of the drop-down list: a combo box named by what it chooses,
// whose value is the chosen entry's number (from 1, 0 while none is chosen) and whose text
// value is the entry's text, with the open list as its child.
class PageComboAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit PageComboAccessible(PageComboBox *combo);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QStringList actionNames() const override;
    void doAction(const QString &name) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &) override {} // a tool chooses through the open list
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

private:
    PageComboBox *combo() const;
};

} // namespace qm
