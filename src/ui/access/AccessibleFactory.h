// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

namespace qm {

// Makes the toolkit describe every widget of class Widget to assistive tools through an
// Accessible made from it. Call it before anything asks for such a widget's interface.
template <typename Widget, typename Accessible> void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString &className, QObject *object) -> QAccessibleInterface * {
                if (className != QLatin1StringView(Widget::staticMetaObject.className()))
                    return nullptr;
                auto *widget = qobject_cast<Widget *>(object);
                return widget ? new Accessible(widget) : nullptr;
            });
        return true;
    }();
    (void)installed;
}

} // namespace qm
