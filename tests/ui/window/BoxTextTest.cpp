// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxText.h"

#include <QTest>

namespace {

const QString Ellipsis(u'\u2026');
const QString Book = QStringLiteral("\U0001F4DA"); // two UTF-16 units

QString longPath(const QString &fill)
{
    return QStringLiteral("Cannot open file /home/a/doc/new/") +
           fill.repeated(qm::MaxBoxCharacters) + QStringLiteral("/end.txt.");
}

} // namespace

class BoxTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cutsToAScreensWorth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short path") << QStringLiteral("Cannot open file /a/b/标题.txt.") << false;
        QTest::newRow("exactly the most") << QString(qm::MaxBoxCharacters, u'x') << false;
        QTest::newRow("one more") << QString(qm::MaxBoxCharacters + 1, u'x') << true;
        QTest::newRow("long path") << longPath(QStringLiteral("A")) << true;
        QTest::newRow("long path of two-unit characters") << longPath(Book) << true;
        QTest::newRow("two-unit characters off by one")
            << QStringLiteral("x") + longPath(Book) << true;
        QTest::newRow("long path of Chinese") << longPath(QStringLiteral("标题")) << true;
    }

    // A cut text keeps the start and the end, whole characters only, one ellipsis between.
    void cutsToAScreensWorth()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        const QString shown = qm::BoxText(text);
        if (!cut) {
            QCOMPARE(shown, text);
            return;
        }
        QVERIFY(shown.size() <= qm::MaxBoxCharacters);
        QVERIFY(shown.size() >= qm::MaxBoxCharacters - 2);
        const qsizetype at = shown.indexOf(Ellipsis);
        QVERIFY(at > 0);
        QCOMPARE(shown.count(Ellipsis), 1);
        QVERIFY(text.startsWith(shown.left(at)));
        QVERIFY(text.endsWith(shown.mid(at + 1)));
        QVERIFY(!shown.at(at - 1).isHighSurrogate());
        QVERIFY(!shown.at(at + 1).isLowSurrogate());
        if (text.startsWith(QStringLiteral("Cannot")))
            QVERIFY(shown.startsWith(QStringLiteral("Cannot open file /home/a/doc/new/")));
    }
};

QTEST_MAIN(BoxTextTest)
#include "BoxTextTest.moc"
