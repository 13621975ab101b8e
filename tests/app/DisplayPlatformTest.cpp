// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayPlatform.h"

#include <QTest>

// Checks which platform name qm::PreferredPlatform picks from three values: the user's own choice,
// the X11 display and the Wayland display. Qt Test runs the _data slot first and then the test
// slot once for each row, so the names fetched must match the columns added. The rows fix the
// order: a user's choice yields no name at all, an X11 display gives xcb even beside a Wayland
// one, and Wayland is named when it stands alone.
class DisplayPlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void platformFollowsTheDisplays_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("X11 session")
            << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("xcb");
        QTest::newRow("Wayland with XWayland")
            << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("xcb");
        QTest::newRow("Wayland alone")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland");
        QTest::newRow("user's choice wins")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray();
        QTest::newRow("empty values count as unset")
            << QByteArray("") << QByteArray("") << QByteArray("wayland-1") << QByteArray("wayland");
        QTest::newRow("no display") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    }

    void platformFollowsTheDisplays()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, expected);
        // A default QByteArray is null and becomes a null pointer; QByteArray("") is not null and
        // becomes a pointer to an empty string. That keeps unset apart from set but empty.
        const auto value = [](const QByteArray &text) {
            return text.isNull() ? nullptr : text.constData();
        };
        const char *platform = qm::PreferredPlatform(value(user), value(display), value(wayland));
        // A null result becomes a null QByteArray, which equals the QByteArray() of the rows that
        // expect no name.
        QCOMPARE(QByteArray(platform), expected);
    }
};

QTEST_APPLESS_MAIN(DisplayPlatformTest)
#include "DisplayPlatformTest.moc"
