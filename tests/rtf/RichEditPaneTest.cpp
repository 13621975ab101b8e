// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RichEditPane.h"

#include "LayoutBounds.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

using qm::FlatFrame;
using qm::RichEditPane;

namespace {

qm::BytesView view(const QByteArray &bytes)
{
    return qm::BytesView(bytes.constData(), std::size_t(bytes.size()));
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The leftmost column with ink in the rows [top, bottom), from `from` on; -1 for none.
int firstInk(const QImage &image, int top, int bottom, int from)
{
    for (int x = from; x < image.width(); ++x) {
        for (int y = top; y < bottom; ++y) {
            if (isInk(image.pixel(x, y)))
                return x;
        }
    }
    return -1;
}

// The first column without ink in the rows after `from`.
int firstGap(const QImage &image, int top, int bottom, int from)
{
    for (int x = from; x < image.width(); ++x) {
        bool ink = false;
        for (int y = top; y < bottom && !ink; ++y)
            ink = isInk(image.pixel(x, y));
        if (!ink)
            return x;
    }
    return -1;
}

// The rows of the pane's viewport that line `index` of the first paragraph covers.
std::pair<int, int> rowsOfLine(RichEditPane &pane, int index)
{
    const QTextBlock block = pane.document()->begin();
    const QRectF box = pane.document()->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineAt(index);
    const int top = int(box.top() + line.y()) - pane.verticalScrollBar()->value();
    return {top, top + int(line.height())};
}

} // namespace

class RichEditPaneTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hangingIndentListLinesUp();
    void tooTallContentEndsWithTheMark_data();
    void tooTallContentEndsWithTheMark();
};

// The text after a bullet's tab starts where the item's wrapped lines start.
void RichEditPaneTest::hangingIndentListLinesUp()
{
    RichEditPane pane(FlatFrame::outerOnly(), nullptr);
    pane.setGeometry(0, 0, 300, 200);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const QByteArray item =
        "{\\rtf1\\ansi\\fi-360\\li360 \\bullet\\tab " + QByteArray("xxxx ").repeated(30) + "\\par}";
    pane.loadContent(view(item));
    QApplication::processEvents();
    QVERIFY(pane.document()->begin().layout()->lineCount() >= 2);

    const QImage shot = pane.viewport()->grab().toImage();
    const auto [top1, bottom1] = rowsOfLine(pane, 0);
    const auto [top2, bottom2] = rowsOfLine(pane, 1);
    const int bullet = firstInk(shot, top1, bottom1, 0);
    QVERIFY(bullet >= 0);
    const int afterBullet = firstInk(shot, top1, bottom1, firstGap(shot, top1, bottom1, bullet));
    const int wrapped = firstInk(shot, top2, bottom2, 0);
    QVERIFY2(wrapped > bullet + 10, qPrintable(QString::number(wrapped)));
    QVERIFY2(qAbs(afterBullet - wrapped) <= 1,
             qPrintable(QStringLiteral("%1 against %2").arg(afterBullet).arg(wrapped)));
}

void RichEditPaneTest::tooTallContentEndsWithTheMark_data()
{
    QTest::addColumn<bool>("rich");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("plain line ends") << false << QByteArray("first") + QByteArray(600000, '\n');
    QTest::newRow("rich line breaks")
        << true << "{\\rtf1 first\\par " + QByteArray("\\line ").repeated(600000) + '}';
}

// The window stays usable, and scrolled to the end the pane shows the mark.
void RichEditPaneTest::tooTallContentEndsWithTheMark()
{
    QFETCH(bool, rich);
    QFETCH(QByteArray, content);
    RichEditPane pane(FlatFrame::outerOnly(), nullptr);
    pane.setGeometry(0, 0, 780, 318);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    if (rich)
        pane.loadContent(view(content));
    else
        pane.setPaneText(QString::fromLatin1(content));
    QCOMPARE(pane.document()->begin().text(), QStringLiteral("first"));
    QCOMPARE(pane.document()->lastBlock().text(), qm::CutMark());

    QScrollBar *bar = pane.verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 1000000);
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const QTextBlock mark = pane.document()->lastBlock();
    const QRectF box = pane.document()->documentLayout()->blockBoundingRect(mark);
    const int top = int(box.top()) - bar->value();
    QVERIFY(top >= 0 && box.bottom() - bar->value() <= pane.viewport()->height());
    const QImage shot = pane.viewport()->grab().toImage();
    QVERIFY(firstInk(shot, top, int(box.bottom()) - bar->value(), 0) >= 0);
}

QTEST_MAIN(RichEditPaneTest)
#include "RichEditPaneTest.moc"
