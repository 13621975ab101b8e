// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutBounds.h"

#include "FormatMetrics.h"
#include "LayoutHeightEstimate.h"
#include "MarkRunLimit.h"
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

// `count` stops, each a twip before the last, from the widest page's edge down.
QByteArray stopsPastThePane(int count)
{
    QByteArray stops;
    for (int i = 0; i < count; ++i)
        stops += "\\tx" + QByteArray::number(31680 - i);
    return stops + ' ';
}

QByteArray fonts(int count)
{
    QByteArray table = "{\\fonttbl";
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        table += "{\\f" + n + "\\fnil Font " + n + ";}";
        text += "\\f" + n + " x";
    }
    return table + '}' + text;
}

// Every UTF-16 unit as \\uN, so that rich text carries the text exactly.
QByteArray rtfOf(const QString &text)
{
    QByteArray rtf = "{\\rtf1 ";
    for (const QChar c : text)
        rtf += "\\u" + QByteArray::number(qint16(c.unicode())) + '?';
    return rtf + '}';
}

// Tabs times the length of their paragraphs, over the paragraphs that set their stops.
qsizetype tabWork(const QTextDocument &document)
{
    qsizetype work = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (!block.blockFormat().tabPositions().isEmpty())
            work += block.text().count(u'\t') * block.length();
    return work;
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
    void plainTextFitsAsTheWholeEstimateSays_data();
    void plainTextFitsAsTheWholeEstimateSays();
    void splitsLongParagraphs();
    void tabWorkIsBounded_data();
    void tabWorkIsBounded();
    void longRunsOfMarksAreCut_data();
    void longRunsOfMarksAreCut();
};

void LayoutBoundsTest::richTextIsCutBelowTheLayoutLimit_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("cut");
    QTest::newRow("line breaks") << QByteArray("\\line ").repeated(450000) << true;
    QTest::newRow("paragraph spacing")
        << "\\sb31680\\sa31680 " + QByteArray("x\\par ").repeated(2000) << true;
    const QByteArray lines = QByteArray("a\\par\r\n").repeated(5000);
    QTest::newRow("lines spaced as a multiple") << "\\pard\\sl31680\\slmult1 " + lines << true;
    QTest::newRow("lines spaced at least") << "\\pard\\sl31680 " + lines << true;
    QTest::newRow("lines spaced exactly") << "\\pard\\sl-31680 " + lines << true;
    QTest::newRow("pictures in lines spaced as a multiple")
        << "\\sl31680\\slmult1 " + tallPictures(5) << true;
    QTest::newRow("ordinary line spacing") << "\\sl276\\slmult1 " + lines.repeated(4) << false;
    QTest::newRow("tall pictures") << tallPictures(600) << true;
    QTest::newRow("huge font") << "\\fs3276 " + QByteArray(60000, 'x') << true;
    QTest::newRow("huge font in a narrow paragraph")
        << "\\li5000\\ri5000\\fs600 " + QByteArray(20000, 'x') << true;
    QTest::newRow("tabs to stops past the pane")
        << "\\deftab31680 " + QByteArray("x\t").repeated(1000000) << true;
    QTest::newRow("cells of a row wider than the pane")
        << "\\deftab31680\\trowd " + QByteArray("x\\cell ").repeated(800000) + "\\row " << true;
    QTest::newRow("a hundred thousand stops past the pane")
        << stopsPastThePane(100000) + QByteArray(800000, '\t') << false;
    QTest::newRow("tabs to a stop inside the pane")
        << "\\tx700 " + QByteArray("x\t").repeated(4000000) << true;
    QTest::newRow("twenty thousand fonts") << fonts(20000) << false;
    QTest::newRow("an ordinary tabbed table")
        << QByteArray("\\tx2000\\tqr\\tx6000 Name\tValue\tMore\\par ").repeated(20000) << false;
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
    // The steps of fitting a document for the pane, one by one.
    qm::SplitLongParagraphs(document);
    const int blocks = document.blockCount();
    qm::BoundTabWork(document);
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
    QTest::newRow("tabs") << QStringLiteral("x\t").repeated(4000000) << true;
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

void LayoutBoundsTest::plainTextFitsAsTheWholeEstimateSays_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("tabs");
    QTest::newRow("wide characters wrapping") << QStringLiteral("中") << Width << QString();
    QTest::newRow("wrapping in a pane of ten characters")
        << QStringLiteral("中") << 135.0 << QString();
    QTest::newRow("a pane narrower than a character") << QStringLiteral("中") << 5.0 << QString();
    QTest::newRow("short lines") << QStringLiteral("中文文本 text\n") << Width << QString();
    QTest::newRow("line ends") << QStringLiteral("\n") << Width << QString();
    QTest::newRow("tabs to a stop past the pane")
        << QStringLiteral("x\t") << Width << QStringLiteral("900");
    QTest::newRow("tabs and separators")
        << QStringLiteral("中\t\u2028") << 135.0 << QStringLiteral("100");
}

// Fitting skips the walk through the text where a count shows it far below the limit; from
// far below to past the limit, what fits is what the walk finds.
void LayoutBoundsTest::plainTextFitsAsTheWholeEstimateSays()
{
    QFETCH(QString, unit);
    QFETCH(double, width);
    QFETCH(QString, tabs);
    QTextOption option;
    if (!tabs.isEmpty())
        option.setTabs({QTextOption::Tab(tabs.toDouble(), QTextOption::LeftTab)});
    int cuts = 0;
    for (qsizetype repeats = 1000; cuts < 2; repeats += repeats / 4) {
        const QString text = unit.repeated(repeats);
        qm::LayoutHeightEstimate estimate;
        estimate.beginParagraph(0, width, qm::TabStops(option));
        const qsizetype walked = estimate.addText(text, qm::MeasuredMetrics(paneFont()));
        QCOMPARE(qm::PlainTextThatFits(text, paneFont(), width, option), walked);
        cuts += walked < text.size();
    }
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

void LayoutBoundsTest::tabWorkIsBounded_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("bounded");
    QTest::newRow("tabs to a stop inside the pane")
        << "\\tx700 " + QByteArray("x\t").repeated(4000000) << true;
    QTest::newRow("an ordinary tabbed table")
        << QByteArray("\\tx2000\\tqr\\tx6000 Name\tValue\tMore\\par ").repeated(20000) << false;
}

// Paragraphs past the work keep their text and take the default stops.
void LayoutBoundsTest::tabWorkIsBounded()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, bounded);
    const QByteArray rtf = "{\\rtf1\\ansi " + body + '}';
    QTextDocument document;
    QVERIFY(qm::ReadRtf(qm::BytesView(rtf.constData(), std::size_t(rtf.size())), document));
    qm::SplitLongParagraphs(document);
    const QString text = document.toPlainText();
    const qsizetype work = tabWork(document);
    QCOMPARE(qm::BoundTabWork(document), bounded);
    QCOMPARE(document.toPlainText(), text);
    if (bounded)
        QVERIFY(tabWork(document) > 0 && tabWork(document) <= qm::MaxTabWork);
    else
        QCOMPARE(tabWork(document), work);
}

void LayoutBoundsTest::longRunsOfMarksAreCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString marks = QStringLiteral("\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308");
    const QString ordinary = (QStringLiteral("e") + marks + u' ').repeated(100);
    QTest::newRow("ordinary combining marks") << ordinary << ordinary;
    const QString vowelSign(u'\u0CBE');
    QTest::newRow("vowel signs without a letter")
        << vowelSign.repeated(100000) << vowelSign.repeated(qm::MarkRunLimit::MaxMarks);
    QTest::newRow("a letter, too many marks, a letter")
        << QStringLiteral("a") + marks.repeated(10) + QStringLiteral("b")
        << QStringLiteral("a") + marks.repeated(4) + QStringLiteral("b");
    const QString musical = QStringLiteral("\U0001D167"); // a mark outside the first plane
    QTest::newRow("marks of two units each")
        << QStringLiteral("x") + musical.repeated(100)
        << QStringLiteral("x") + musical.repeated(qm::MarkRunLimit::MaxMarks);
}

// The same in plain and in rich text; ordinary text stays exactly as it was.
void LayoutBoundsTest::longRunsOfMarksAreCut()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(qm::FitPlainTextForLayout(text, paneFont(), Width), shown);
    const QByteArray rtf = rtfOf(text);
    QTextDocument document;
    QVERIFY(qm::ReadRtf(qm::BytesView(rtf.constData(), std::size_t(rtf.size())), document));
    QCOMPARE(document.toPlainText(), shown);
}

QTEST_MAIN(LayoutBoundsTest)
#include "LayoutBoundsTest.moc"
