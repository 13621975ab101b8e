// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RichEditPane.h"

#include "LayoutBounds.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <QtTest>

using qm::Look;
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

// Whether the toolkit's layout, which runs a piece at a time, has reached the end.
bool laidOut(const RichEditPane &pane)
{
    return pane.document()->lastBlock().layout()->lineCount() > 0;
}

} // namespace

class RichEditPaneTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hangingIndentListLinesUp();
    void tooTallContentEndsWithTheMark_data();
    void tooTallContentEndsWithTheMark();
    void longTextShowsBeforeItIsLaidOut_data();
    void longTextShowsBeforeItIsLaidOut();
    void scrollStopsOnWholeLines_data();
    void scrollStopsOnWholeLines();
    void caretReachesAssistiveTools();
    void keyboardMenuStaysWhileTheCaretBlinks();
    void plainTextTabStops();
};

// The text after a bullet's tab starts where the item's wrapped lines start.
void RichEditPaneTest::hangingIndentListLinesUp()
{
    RichEditPane pane(Look::FlatPanel, nullptr);
    pane.setGeometry(0, 0, 300, 200);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    pane.clearFocus(); // no caret among the ink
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
    RichEditPane pane(Look::FlatPanel, nullptr);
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
    // Until the layout ends, the range's end is the toolkit's guess; the range follows the
    // layout's last size change.
    QTRY_VERIFY_WITH_TIMEOUT(laidOut(pane) && bar->maximum() > 1000000, 20000);
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const QTextBlock mark = pane.document()->lastBlock();
    const QRectF box = pane.document()->documentLayout()->blockBoundingRect(mark);
    const int top = int(box.top()) - bar->value();
    QVERIFY(top >= 0 && box.bottom() - bar->value() <= pane.viewport()->height());
    const QImage shot = pane.viewport()->grab().toImage();
    QVERIFY(firstInk(shot, top, int(box.bottom()) - bar->value(), 0) >= 0);
}

// Numbered lines of plain text.
QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(u'\n');
}

// The tops of the laid-out lines, in document coordinates.
QList<int> lineTops(const QTextDocument &document)
{
    QList<int> tops;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF box = document.documentLayout()->blockBoundingRect(block);
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            tops << qRound(box.top() + block.layout()->lineAt(i).y());
    }
    return tops;
}

void RichEditPaneTest::longTextShowsBeforeItIsLaidOut_data()
{
    QTest::addColumn<QByteArray>("content");
    QByteArray plain;
    QByteArray rich = "{\\rtf1\\ansi ";
    for (int i = 1; i <= 20000; ++i) {
        plain += "line " + QByteArray::number(i) + "\r\n";
        rich += "line " + QByteArray::number(i) + "\\par ";
    }
    QTest::newRow("plain") << plain;
    QTest::newRow("rich") << rich + '}';
}

// The first screen is drawn while the toolkit still lays out the rest, a piece at a time;
// once it is done, the scroll range ends on a line.
void RichEditPaneTest::longTextShowsBeforeItIsLaidOut()
{
    QFETCH(QByteArray, content);
    RichEditPane pane(Look::FlatPanel, nullptr);
    pane.setGeometry(0, 0, 780, 318);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    pane.loadContent(view(content));
    QApplication::processEvents(); // the first screen, and the range the toolkit guesses
    QVERIFY(pane.verticalScrollBar()->maximum() > 0);
    const QImage shot = pane.viewport()->grab().toImage();
    QCOMPARE(pane.document()->begin().text(), QStringLiteral("line 1"));
    const auto [top, bottom] = rowsOfLine(pane, 0);
    QVERIFY(firstInk(shot, top, bottom, 0) >= 0);
    QVERIFY(!laidOut(pane));

    QTRY_VERIFY(laidOut(pane));
    QApplication::processEvents();
    const int end = pane.verticalScrollBar()->maximum();
    QVERIFY2(lineTops(*pane.document()).indexOf(end) > 0, qPrintable(QString::number(end)));
}

void wheel(RichEditPane &pane, int notches)
{
    const QPoint at = pane.viewport()->rect().center();
    QWheelEvent event(at, pane.viewport()->mapToGlobal(at), QPoint(),
                      QPoint(0, -notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pane.viewport(), &event);
}

// Paragraphs that each wrap into two lines or more.
QString wrappedParagraphs(int count)
{
    QStringList paragraphs;
    for (int i = 1; i <= count; ++i)
        paragraphs << QStringLiteral("paragraph %1 ").arg(i) +
                          QStringLiteral("wrapped ").repeated(20);
    return paragraphs.join(u'\n');
}

void RichEditPaneTest::scrollStopsOnWholeLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("notches"); // after the keys, down for positive ones
    QTest::addColumn<int>("topLine");        // the line shown first; -1 for any
    const int step = QApplication::wheelScrollLines();
    const QString pastTheBottom = QStringLiteral("Down,").repeated(22);
    const QString backUp = QStringLiteral("Ctrl+End,") + QStringLiteral("Up,").repeated(17);
    for (const auto &shape :
         {std::pair("lines", numberedLines(60)), std::pair("wrapped", wrappedParagraphs(30))}) {
        const char *kind = shape.first;
        const QString &text = shape.second;
        for (const int height : {318, 325}) {
            const auto row = [&](const char *name, const QString &keys, const QList<int> &notches,
                                 int topLine) {
                QTest::addRow("%s, %s, %d high", name, kind, height)
                    << text << height << keys << notches << topLine;
            };
            row("wheel", {}, {1}, step);
            row("wheel twice", {}, {1, 1}, 2 * step);
            row("wheel down and up", {}, {3, -1}, 2 * step);
            row("wheel down and up twice", {}, {1, 1, 1, 1, -1, -1}, 2 * step);
            row("wheel up at the start", {}, {-1}, 0);
            row("page down", QStringLiteral("PgDown"), {}, -1);
            row("page down twice", QStringLiteral("PgDown,PgDown"), {}, -1);
            row("page down and up", QStringLiteral("PgDown,PgUp"), {}, 0);
            row("page down three times and up", QStringLiteral("PgDown,PgDown,PgDown,PgUp"), {},
                -1);
            row("space", QStringLiteral("Space"), {}, 0);
            row("space after the wheel", QStringLiteral("Space,Shift+Space"), {3}, 3 * step);
            row("arrows past the bottom", pastTheBottom, {}, -1);
            row("end of the text", QStringLiteral("Ctrl+End"), {}, -1);
            row("end and back up", backUp, {}, -1);
            row("end and start", QStringLiteral("Ctrl+End,Ctrl+Home"), {}, 0);
        }
    }
}

// Wherever keys or the wheel take the view, a line starts at its top edge (the first line
// below the document's margin), and a notch of the wheel is the system's number of lines.
// Page Up takes the top line to the bottom: the line above the new top line would not fit.
void RichEditPaneTest::scrollStopsOnWholeLines()
{
    QFETCH(QString, text);
    QFETCH(int, height);
    QFETCH(QString, keys);
    QFETCH(QList<int>, notches);
    QFETCH(int, topLine);
    RichEditPane pane(Look::FlatPanel, nullptr);
    pane.setGeometry(0, 0, 780, height);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    pane.setFocus();
    pane.setPaneText(text);
    QApplication::processEvents();
    const QList<int> tops = lineTops(*pane.document());
    QVERIFY(tops.size() >= 60);
    QScrollBar *bar = pane.verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QVERIFY2(tops.indexOf(bar->maximum()) > 0, qPrintable(QString::number(bar->maximum())));

    // Space comes after the wheel, where a page of pixels would show.
    const bool spaceLast = keys.startsWith(QStringLiteral("Space"));
    for (const int notch : spaceLast ? notches : QList<int>())
        wheel(pane, notch);
    int beforeKey = bar->value();
    for (const QString &key : keys.split(u',', Qt::SkipEmptyParts)) {
        beforeKey = bar->value();
        QTest::keySequence(&pane, QKeySequence(key));
    }
    for (const int notch : spaceLast ? QList<int>() : notches)
        wheel(pane, notch);
    const int value = bar->value();
    if (topLine >= 0)
        QCOMPARE(value, topLine == 0 ? 0 : tops.at(topLine));
    const qsizetype top = tops.indexOf(value);
    QVERIFY2(value == 0 || top > 0, qPrintable(QString::number(value)));
    if (keys.endsWith(QStringLiteral("PgUp")) && value > 0) {
        const int reach = beforeKey - pane.viewport()->height();
        QVERIFY2(tops.at(top) >= reach && tops.at(top - 1) < reach,
                 qPrintable(QStringLiteral("line %1 at the top").arg(top)));
    }
    if (notches.isEmpty()) { // the keys keep the caret in view
        const QRect caret = pane.cursorRect();
        QVERIFY(caret.top() >= 0 && caret.bottom() < pane.viewport()->height());
    }
}

// Assistive tools read the line at the caret as the keys move it.
void RichEditPaneTest::caretReachesAssistiveTools()
{
    RichEditPane pane(Look::FlatPanel, nullptr);
    pane.setGeometry(0, 0, 300, 200);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    pane.setFocus();
    pane.setPaneText(QStringLiteral("first\nsecond\nthird"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&pane)->textInterface();
    QVERIFY(text);
    const auto lineAtCaret = [text] {
        int start = 0;
        int end = 0;
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .trimmed();
    };
    QCOMPARE(lineAtCaret(), QStringLiteral("first"));
    QTest::keyClick(&pane, Qt::Key_Down);
    QCOMPARE(lineAtCaret(), QStringLiteral("second"));
    QTest::keyClick(&pane, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(lineAtCaret(), QStringLiteral("third"));
    QTest::keyClick(&pane, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(text->cursorPosition(), 0);
}

// Plain text stops every 48 pixels, as rich text without stops of its own does.
// Shift+F10 opens the menu at the caret in whichever half of its blink the caret is: the
// blink hides it by a width of 0.
void RichEditPaneTest::keyboardMenuStaysWhileTheCaretBlinks()
{
    RichEditPane pane(Look::FlatPanel, nullptr);
    QMenu menu;
    menu.addAction(QStringLiteral("全选"));
    pane.setPopupMenu(&menu);
    pane.setGeometry(0, 0, 780, 318);
    pane.setPaneText(numberedLines(5));
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    pane.setFocus();
    QTextCursor caret = pane.textCursor();
    caret.setPosition(pane.document()->findBlockByNumber(2).position() + 3);
    pane.setTextCursor(caret);

    QList<QPoint> places;
    for (const int width : {1, 0}) {
        pane.setCursorWidth(width);
        QTest::keyClick(&pane, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu.isVisible());
        places.append(menu.pos());
        menu.close();
    }
    QCOMPARE(places.size(), 2);
    QCOMPARE(places[1], places[0]);
}

void RichEditPaneTest::plainTextTabStops()
{
    RichEditPane pane(Look::FlatPanel, nullptr);
    pane.setGeometry(0, 0, 300, 200);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    pane.setPaneText(QStringLiteral("a\tb\tc"));
    QApplication::processEvents();
    const QTextLine line = pane.document()->begin().layout()->lineAt(0);
    QCOMPARE(line.cursorToX(2) - line.cursorToX(0), 48.0);
    QCOMPARE(line.cursorToX(4) - line.cursorToX(0), 96.0);
}

QTEST_MAIN(RichEditPaneTest)
#include "RichEditPaneTest.moc"
