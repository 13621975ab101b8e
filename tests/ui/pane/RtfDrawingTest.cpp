// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"
#include "RichEditPane.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QtTest>
#include <vector>

using qm::Look;
using qm::RichEditPane;

// Rich text as the pane draws it: raised and lowered text, line spacing and the height of
// text backgrounds, measured on the pane's pixels.
namespace {

struct Box
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0; // the last row with ink
    int height() const { return bottom - top + 1; }
};

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 100;
}

// The boxes of ink, left to right, split where a column holds none.
std::vector<Box> inkColumns(const QImage &image)
{
    std::vector<Box> boxes;
    bool inBox = false;
    for (int x = 0; x < image.width(); ++x) {
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (isInk(image.pixel(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        if (top < 0) {
            inBox = false;
            continue;
        }
        if (!inBox)
            boxes.push_back({x, x, top, bottom});
        Box &box = boxes.back();
        box.right = x;
        box.top = std::min(box.top, top);
        box.bottom = std::max(box.bottom, bottom);
        inBox = true;
    }
    return boxes;
}

// The tops of the runs of rows with ink.
std::vector<int> inkRowTops(const QImage &image)
{
    std::vector<int> tops;
    bool previous = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = isInk(image.pixel(x, y));
        if (ink && !previous)
            tops.push_back(y);
        previous = ink;
    }
    return tops;
}

// The first and the last row that hold `colour` in column `x`.
std::pair<int, int> rowsOf(const QImage &image, int x, QRgb colour)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return {first, last};
}

QImage drawn(const QByteArray &rtf)
{
    RichEditPane pane(Look::FlatPanel, nullptr);
    pane.setGeometry(0, 0, 400, 240);
    pane.show();
    if (!QTest::qWaitForWindowExposed(&pane))
        return {};
    pane.clearFocus(); // no caret among the ink
    pane.loadContent(qm::BytesView(rtf.constData(), std::size_t(rtf.size())));
    QApplication::processEvents();
    return pane.viewport()->grab().toImage();
}

QByteArray inRtf(const QByteArray &body)
{
    return "{\\rtf1\\ansi{\\colortbl;\\red255\\green255\\blue0;}" + body + '}';
}

// The distances from each line's letter to the next line's.
std::vector<int> pitches(const QByteArray &words)
{
    const std::vector<int> tops = inkRowTops(drawn(inRtf(words + " H\\line H\\line H")));
    std::vector<int> distances;
    for (std::size_t i = 1; i < tops.size(); ++i)
        distances.push_back(tops[i] - tops[i - 1]);
    return distances;
}

} // namespace

class RtfDrawingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void raisedText_data();
    void raisedText();
    void lineSpacing_data();
    void lineSpacing();
    void backgroundsAsTallAsTheText_data();
    void backgroundsAsTallAsTheText();
};

void RtfDrawingTest::raisedText_data()
{
    QTest::addColumn<QByteArray>("words"); // for the second of two letters
    QTest::addColumn<int>("raise");        // pixels, up positive; 0 for any raise up to `sign`
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("smaller");
    // 12 half points are 6 points, 8 pixels.
    QTest::newRow("up 12") << QByteArray("\\up12") << 8 << 1 << false;
    QTest::newRow("down 12") << QByteArray("\\dn12") << -8 << -1 << false;
    QTest::newRow("up without a number") << QByteArray("\\up") << 4 << 1 << false;
    QTest::newRow("up in a larger font") << QByteArray("\\fs40\\up24") << 16 << 1 << false;
    QTest::newRow("superscript") << QByteArray("\\super") << 0 << 1 << true;
    QTest::newRow("subscript") << QByteArray("\\sub") << 0 << -1 << true;
    QTest::newRow("superscript ended") << QByteArray("\\super\\nosupersub") << 0 << 0 << false;
    QTest::newRow("raise ended") << QByteArray("\\up12\\up0") << 0 << 0 << false;
}

void RtfDrawingTest::raisedText()
{
    QFETCH(QByteArray, words);
    QFETCH(int, raise);
    QFETCH(int, sign);
    QFETCH(bool, smaller);
    const bool larger = words.contains("\\fs");
    const QByteArray reference = larger ? "{\\fs40 H}" : "H";
    // Below an empty paragraph, so that nothing raised leaves the view.
    const QImage image = drawn(inRtf("\\par " + reference + " {" + words + " H}"));
    const std::vector<Box> letters = inkColumns(image);
    QCOMPARE(letters.size(), std::size_t(2));
    const Box &plain = letters[0];
    const Box &moved = letters[1];
    const int up = plain.bottom - moved.bottom;
    const QString seen = QStringLiteral("raised %1, %2 rows against %3")
                             .arg(up)
                             .arg(moved.height())
                             .arg(plain.height());
    if (raise != 0)
        QVERIFY2(qAbs(up - raise) <= 1, qPrintable(seen));
    else if (sign != 0)
        QVERIFY2(up * sign > 1, qPrintable(seen));
    else
        QVERIFY2(up == 0, qPrintable(seen));
    if (smaller)
        QVERIFY2(moved.height() < plain.height() - 1, qPrintable(seen));
    else
        QVERIFY2(qAbs(moved.height() - plain.height()) <= 1, qPrintable(seen));
}

void RtfDrawingTest::lineSpacing_data()
{
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<double>("singles"); // the distance in single lines
    QTest::addColumn<int>("pixels");     // or in pixels, whichever is larger
    QTest::newRow("single") << QByteArray("") << 1.0 << 0;
    QTest::newRow("exactly 40 pixels") << QByteArray("\\sl-600") << 0.0 << 40;
    QTest::newRow("exactly 10 pixels") << QByteArray("\\sl-150") << 0.0 << 10;
    QTest::newRow("at least 40 pixels") << QByteArray("\\sl600") << 1.0 << 40;
    QTest::newRow("at least 4 pixels") << QByteArray("\\sl60") << 1.0 << 4;
    QTest::newRow("double") << QByteArray("\\sl480\\slmult1") << 2.0 << 0;
    QTest::newRow("one and a half") << QByteArray("\\sl360\\slmult1") << 1.5 << 0;
    QTest::newRow("single again after \\pard") << QByteArray("\\sl600\\pard") << 1.0 << 0;
}

void RtfDrawingTest::lineSpacing()
{
    QFETCH(QByteArray, words);
    QFETCH(double, singles);
    QFETCH(int, pixels);
    const std::vector<int> single = pitches(QByteArray());
    QCOMPARE(single.size(), std::size_t(2));
    const std::vector<int> spaced = pitches(words);
    QCOMPARE(spaced.size(), std::size_t(2));
    const double expected = std::max(singles * single[0], double(pixels));
    for (const int pitch : spaced)
        QVERIFY2(qAbs(pitch - expected) <= 1,
                 qPrintable(QStringLiteral("%1 against %2").arg(pitch).arg(expected)));
}

void RtfDrawingTest::backgroundsAsTallAsTheText_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<double>("points"); // of the coloured text; 0 for the pane's font
    QTest::addColumn<double>("scale");  // of superscripts and subscripts, which set `points`
    const double script = 2.0 / 3;
    QTest::newRow("highlight") << QByteArray("{\\highlight1 HH}") << 0.0 << 1.0;
    QTest::newRow("highlight on spaced lines")
        << QByteArray("\\sl600{\\highlight1 HH}") << 0.0 << 1.0;
    QTest::newRow("highlight beside larger text")
        << QByteArray("{\\fs48 H}{\\highlight1 HH}") << 0.0 << 1.0;
    QTest::newRow("larger highlighted text")
        << QByteArray("{\\fs48\\highlight1 HH}") << 24.0 << 1.0;
    QTest::newRow("shading on spaced lines") << QByteArray("\\sl-600{\\cb1 HH}") << 0.0 << 1.0;
    QTest::newRow("highlighted superscript")
        << QByteArray("{\\fs48 H}{\\super\\fs48\\highlight1 HH}") << 24.0 << script;
    QTest::newRow("highlighted subscript")
        << QByteArray("{\\fs48 H}{\\sub\\fs48\\highlight1 HH}") << 24.0 << script;
    QTest::newRow("highlighted raised text")
        << QByteArray("\\par{\\fs48 H}{\\up24\\fs48\\highlight1 HH}") << 24.0 << 1.0;
}

// The coloured rows behind a letter are its font's height, whatever the line's, and hold
// the letter's ink.
void RtfDrawingTest::backgroundsAsTallAsTheText()
{
    QFETCH(QByteArray, body);
    QFETCH(double, points);
    QFETCH(double, scale);
    const QImage image = drawn(inRtf(body));
    const std::vector<Box> letters = inkColumns(image);
    QVERIFY(!letters.empty());
    const Box &last = letters.back();
    QFont font = qm::PaneFont();
    if (points > 0)
        font.setPointSizeF(points * scale);
    const double height = QFontMetricsF(font).height();
    // Left of the last coloured letter: only the background there.
    const auto [top, bottom] = rowsOf(image, last.left - 1, qRgb(255, 255, 0));
    const QString seen = QStringLiteral("rows %1 to %2, %3 high, the letter's ink %4 to %5")
                             .arg(top)
                             .arg(bottom)
                             .arg(height)
                             .arg(last.top)
                             .arg(last.bottom);
    QVERIFY2(qAbs(bottom - top + 1 - height) <= 1.5, qPrintable(seen));
    QVERIFY2(top <= last.top && last.bottom <= bottom, qPrintable(seen));
}

QTEST_MAIN(RtfDrawingTest)
#include "RtfDrawingTest.moc"
