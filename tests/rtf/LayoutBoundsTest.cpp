// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutBounds.h"

#include "RtfPictures.h"
#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

// The lower pane's width; the real layout must stay below where Qt's never ends.
constexpr double Width = 760;

QFont paneFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(13);
    return font;
}

double laidOutHeight(QTextDocument &document)
{
    document.setTextWidth(Width);
    return document.documentLayout()->documentSize().height();
}

// Each as wide as the pane, so each takes a line of its own.
QByteArray tallPictures(int count)
{
    const QByteArray png = qmtest::PngOf({1, 1}, Qt::red).toHex();
    return ("{\\pict\\picwgoal12000\\pichgoal240000\\pngblip " + png + '}').repeated(count);
}

} // namespace

class LayoutBoundsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void richTextIsCutBelowTheLayoutLimit_data();
    void richTextIsCutBelowTheLayoutLimit();
    void plainTextIsCutBelowTheLayoutLimit_data();
    void plainTextIsCutBelowTheLayoutLimit();
    void splitsLongParagraphs();
};

void LayoutBoundsTest::richTextIsCutBelowTheLayoutLimit_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("cut");
    QTest::newRow("line breaks") << QByteArray("\\line ").repeated(450000) << true;
    QTest::newRow("paragraph spacing")
        << "\\sb31680\\sa31680 " + QByteArray("x\\par ").repeated(2000) << true;
    QTest::newRow("tall pictures") << tallPictures(600) << true;
    QTest::newRow("huge font") << "\\fs3276 " + QByteArray(4000, 'x') << true;
    QTest::newRow("huge font in a narrow paragraph")
        << "\\li5000\\ri5000\\fs600 " + QByteArray(20000, 'x') << true;
    QTest::newRow("an ordinary long document")
        << QByteArray("\\sb120 Some words of a paragraph.\\line And a line.\\par ").repeated(20000)
        << false;
    QTest::newRow("ordinary pictures") << tallPictures(5) << false;
}

// What comes before the cut stays as it was; the cut mark ends the document.
void LayoutBoundsTest::richTextIsCutBelowTheLayoutLimit()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, cut);
    const QByteArray rtf = "{\\rtf1\\ansi first\\par " + body + '}';
    QTextDocument document;
    document.setDefaultFont(paneFont());
    QVERIFY(qm::ReadRtf(qm::BytesView(rtf.constData(), std::size_t(rtf.size())), document));
    const int blocks = document.blockCount();
    QCOMPARE(qm::BoundLayoutHeight(document, Width), cut);
    QCOMPARE(document.begin().text(), QStringLiteral("first"));
    QCOMPARE(document.lastBlock().text() == qm::CutMark(), cut);
    if (!cut)
        QCOMPARE(document.blockCount(), blocks);
    QVERIFY(laidOutHeight(document) < qm::ToolkitLayoutHeight);
}

void LayoutBoundsTest::plainTextIsCutBelowTheLayoutLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    QTest::newRow("line ends") << QString(450000, u'\n') << true;
    QTest::newRow("an ordinary long text")
        << QStringLiteral("A line of text, not too long.\n").repeated(50000) << false;
}

void LayoutBoundsTest::plainTextIsCutBelowTheLayoutLimit()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);
    const qsizetype fits = qm::PlainTextThatFits(text, paneFont(), Width);
    QCOMPARE(fits < text.size(), cut);
    QTextDocument document;
    document.setDefaultFont(paneFont());
    document.setPlainText(text.left(fits));
    QVERIFY(laidOutHeight(document) < qm::ToolkitLayoutHeight);
}

void LayoutBoundsTest::splitsLongParagraphs()
{
    QString text = QStringLiteral("head\n") + QString(qm::MaxLayoutParagraph * 2 + 5, u'x');
    text += QStringLiteral("\U0001F4DA").repeated(qm::MaxLayoutParagraph);
    QTextDocument document;
    document.setPlainText(text);
    qm::SplitLongParagraphs(document);
    QCOMPARE(document.toPlainText().remove(u'\n'), QString(text).remove(u'\n'));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QVERIFY(block.length() - 1 <= qm::MaxLayoutParagraph);
        QVERIFY(!block.text().startsWith(QChar(0xDCDA)));
    }
}

QTEST_MAIN(LayoutBoundsTest)
#include "LayoutBoundsTest.moc"
