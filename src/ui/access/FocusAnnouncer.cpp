// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusAnnouncer.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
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

// Whether a listener for this event, as the registry names it ("Object:StateChanged:Focused"
// for a tool's "object:state-changed:focused"), hears of focus moves.
bool HearsFocus(QString event)
{
    while (event.endsWith(u':'))
        event.chop(1);
    const auto is = [&event](QStringView name) {
        return event.compare(name, Qt::CaseInsensitive) == 0;
    };
    return event.isEmpty() || is(u"Object") || is(u"Object:StateChanged") ||
           is(u"Object:StateChanged:Focused") || event.startsWith(u"Focus", Qt::CaseInsensitive);
}

class FocusAnnouncer : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    // The bridge learns which events tools listen for right after it turns active.
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        QTimer::singleShot(0, qApp, announceFocus);
        watchForListeners();
    }

private Q_SLOTS:
    // The bridge hears of the new listener on the same connection; the focus is announced a
    // turn of the event loop later, once the bridge sends what the listener asked for.
    void listenerAdded(const QString &, const QString &event)
    {
        if (HearsFocus(event))
            QTimer::singleShot(0, qApp, announceFocus);
    }

private:
    // A tool that starts while the bridge is already on hears nothing of the focus the window
    // holds; so each new listener for focus moves is told once. The bridge's own connection
    // to the accessibility bus carries the registry's news.
    void watchForListeners()
    {
        if (watching_)
            return;
        QDBusConnection bus(QStringLiteral("a11y"));
        watching_ = bus.isConnected() && bus.connect(QStringLiteral("org.a11y.atspi.Registry"),
                                                     QStringLiteral("/org/a11y/atspi/registry"),
                                                     QStringLiteral("org.a11y.atspi.Registry"),
                                                     QStringLiteral("EventListenerRegistered"),
                                                     this, SLOT(listenerAdded(QString, QString)));
    }

    bool watching_ = false;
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

#include "FocusAnnouncer.moc"
