// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusAnnouncer.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace qm {

namespace {

void announceFocus()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !QAccessible::isActive())
        return;
    QAccessibleEvent event(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

class FocusAnnouncer : public QAccessible::ActivationObserver
{
public:
    // The bridge learns which events tools listen for right after it turns active.
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, qApp, announceFocus);
    }
};

} // namespace

void AnnounceFocusWhenToolsListen()
{
    static FocusAnnouncer announcer;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&announcer);
        return true;
    }();
    (void)installed;
}

} // namespace qm
