// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextForDisplay.h"

#include <QTest>

class TextForDisplayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paneLineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CR LF") << QByteArray("a\r\nb") << QStringLiteral("a\nb");
        QTest::newRow("LF alone") << QByteArray("a\nb") << QStringLiteral("a\nb");
        QTest::newRow("CR alone") << QByteArray("a\rb") << QStringLiteral("a\nb");
        QTest::newRow("CR at the end") << QByteArray("a\r") << QStringLiteral("a\n");
        QTest::newRow("CR before CR LF") << QByteArray("\r\r\n") << QStringLiteral("\n\n");
        QTest::newRow("LF CR") << QByteArray("\n\r") << QStringLiteral("\n\n");
        QTest::newRow("GBK between")
            << QByteArray("\xd6\xd0\r\n\xce\xc4") << QStringLiteral("中\n文");
        QTest::newRow("NUL") << QByteArray("a\0\r\nb", 5) << QStringLiteral("a\uFFFD\nb");
    }

    void paneLineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QCOMPARE(qm::PaneText(qm::BytesView(bytes.constData(), std::size_t(bytes.size()))), shown);
    }
};

QTEST_MAIN(TextForDisplayTest)
#include "TextForDisplayTest.moc"
