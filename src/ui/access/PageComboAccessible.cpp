// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageComboAccessible.h"

#include "PageComboBox.h"

#include <QAbstractItemView>

namespace qm {

PageComboAccessible::PageComboAccessible(PageComboBox *combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox)
{}

PageComboBox *PageComboAccessible::combo() const
{
    return static_cast<PageComboBox *>(widget());
}

void *PageComboAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PageComboAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return combo()->currentText();
    return QAccessibleWidget::text(t);
}

QAccessible::State PageComboAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = combo()->view()->isVisible();
    return s;
}

QAccessibleInterface *PageComboAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
}

int PageComboAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == combo()->view() ? 0 : -1;
}

QStringList PageComboAccessible::actionNames() const
{
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void PageComboAccessible::doAction(const QString &name)
{
    if (name == showMenuAction())
        combo()->showPopup();
    else
        QAccessibleWidget::doAction(name);
}

QVariant PageComboAccessible::currentValue() const
{
    return combo()->currentIndex() + 1;
}

QVariant PageComboAccessible::maximumValue() const
{
    return combo()->count();
}

QVariant PageComboAccessible::minimumValue() const
{
    return combo()->count() > 0 ? 1 : 0;
}

} // namespace qm
