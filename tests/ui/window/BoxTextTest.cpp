// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxText.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QString Ellipsis(u'\u2026');
const QString Book = QStringLiteral("\U0001F4DA"); // two UTF-16 units

QString longPath(const QString &fill)
{
    return QStringLiteral("Cannot open file /home/a/doc/new/") +
           fill.repeated(qm::MaxBoxCharacters) + QStringLiteral("/end.txt.");
}

// The characters of a text, each outside the basic plane counted once; none may be half of
// one.
qsizetype characters(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool high = text.at(i).isHighSurrogate(), low = text.at(i).isLowSurrogate();
        if (low && (i == 0 || !text.at(i - 1).isHighSurrogate()))
            return -1;
        if (high && (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate()))
            return -1;
        count += !low;
    }
    return count;
}

const QChar BreakHere(0x200B);
const QString Far = QStringLiteral("\U00020000"); // 𠀀, four bytes in GB18030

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

    void breaksLongRunsBetweenCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("longestRun"); // characters without a space or a break
        QTest::newRow("short") << QStringLiteral("File not found.") << 6;
        QTest::newRow("a name of Latin letters") << QString(100, u'A') << 40;
        QTest::newRow("a name of Chinese") << QStringLiteral("标").repeated(100) << 40;
        QTest::newRow("characters outside the basic plane") << Far.repeated(100) << 40;
        QTest::newRow("one of them across the 40th unit")
            << QStringLiteral("x") + Far.repeated(60) << 40;
        QTest::newRow("one of them as the 40th character")
            << QString(39, u'x') + Far + QString(10, u'y') << 40;
        QTest::newRow("a path") << QStringLiteral("Cannot open file /home/a/") + Far.repeated(3) +
                                       QStringLiteral("/end.txt.")
                                << 8;
    }

    // Every character is shown whole and once: the break marks alone are added, never inside
    // a character, and no run without a space or a break is longer than 40 characters.
    void breaksLongRunsBetweenCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, longestRun);
        const QString shown = qm::BreakableBoxText(text);
        QCOMPARE(QString(shown).remove(BreakHere), text);
        QCOMPARE(characters(shown), characters(text) + shown.count(BreakHere));
        qsizetype longest = 0;
        static const QRegularExpression breaks(QStringLiteral("[\\x{200B}\\s]"));
        for (const QString &run : shown.split(breaks))
            longest = std::max(longest, characters(run));
        QCOMPARE(longest, qsizetype(longestRun));
    }
};

QTEST_MAIN(BoxTextTest)
#include "BoxTextTest.moc"
