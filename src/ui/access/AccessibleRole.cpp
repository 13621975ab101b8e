// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleRole.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace qm {

namespace {

// Gives plain widgets an accessible role by way of two dynamic properties and an accessible
// factory. Setting a role installs the factory and stores the role on the widget; when Qt later
// needs an interface for a widget, the factory reads that property and builds an adapter, or
// returns null. The adapter filters the widget's children by the decoration property each time it
// is asked, and turns a button's press action into mouse events sent to the widget.
constexpr char RoleProperty[] = "qmAccessibleRole";
constexpr char DecorationProperty[] = "qmDecoration";

class RoleAccessible : public QAccessibleWidget
{
public:
    RoleAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
    {
        if (role == QAccessible::Button)
            addControllingSignal(QStringLiteral("clicked()"));
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (role() == QAccessible::Button && name == pressAction())
            click();
        else
            QAccessibleWidget::doAction(name);
    }

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        // An index out of range gives a null object from value(), and so a null interface.
        return QAccessible::queryAccessibleInterface(shownChildren().value(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Counted in the same filtered list as child(): with a decoration first and two controls
        // after it, the second control is 1, not 2.
        return child ? int(shownChildren().indexOf(child->object())) : -1;
    }

private:
    // The child widgets a tool sees, as the toolkit counts them, without the decorations.
    QObjectList shownChildren() const
    {
        QObjectList shown;
        for (QObject *child : widget()->children()) {
            const auto *w = qobject_cast<QWidget *>(child);
            // Dialogs and popups can have this widget as parent, yet are windows of their own.
            if (w && !w->isWindow() && !w->property(DecorationProperty).toBool())
                shown.append(child);
        }
        return shown;
    }

    void click() const
    {
        QWidget *target = widget();
        const QPointF middle = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(middle);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The release carries no held buttons, since Qt leaves the button just let go out of
            // buttons().
            QMouseEvent event(type, middle, global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        }
    }
};

QAccessibleInterface *withRole(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    // Null leaves the widget to the other factories and to Qt's own interfaces.
    if (!role.isValid())
        return nullptr;
    return new RoleAccessible(static_cast<QWidget *>(object), role.value<QAccessible::Role>());
}

} // namespace

void SetAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    // The initialiser of the static runs on the first call only, however many widgets get a role.
    static const bool installed = [] {
        QAccessible::installFactory(withRole);
        return true;
    }();
    (void)installed;
    widget->setProperty(RoleProperty, QVariant::fromValue(role));
}

} // namespace qm

namespace qm {

void LeaveOutOfAccessibleTree(QWidget *widget)
{
    widget->setProperty(DecorationProperty, true);
}

} // namespace qm
