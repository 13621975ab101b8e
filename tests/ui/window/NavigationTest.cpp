// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassicStyle.h"
#include "CollectionLayout.h"
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <filesystem>
#include <functional>

using namespace qmtest;

namespace {

// The prefix is the kind of box as recorded: the start-up failure is a plain box, while the
// failures in pageChoices are recorded with "error: ".
const QString InitError = QStringLiteral("plain: 初始化错误");
constexpr int CategoryCount = 23; // the built-in categories, ActiveX技术 to 安装程序

// Pages 1, 2 and 7 with two topics each; page 2 titles hold entities.
void writeForum(const FixtureCollection &c)
{
    // The window lists this page as soon as it opens, so these two titles are the rows expected
    // after start-up and after a return to the forum.
    c.writeForumPage(1, {{"101", "如何隐藏窗体", "102"}, {"103", "Second one", "104"}});
    // The entities must be decoded for the list, so the first title is expected as "A & B <C>".
    c.writeForumPage(2, {{"201", "A &amp; B &lt;C&gt;", "202"}, {"203", "Two", "204"}});
    c.writeForumPage(7, {{"701", "Seven", "702"}, {"703", "Seven too", "704"}});
    c.writeBackground(10, 200, 30);
}

// The first category has two records and the third has seven. Going from the longer to the shorter
// shows whether old rows are left behind.
void writeCategories(const FixtureCollection &c)
{
    c.writeCategory("ActiveX技术", {{"控件注册", "用 regsvr32"}, {"Second", "line"}});
    std::vector<FixtureCollection::Item> seven;
    for (int i = 1; i <= 7; ++i)
        seven.push_back({"Item" + std::to_string(i), "body"});
    c.writeCategory("DDK与硬件", seven); // built-in count 5
}

// Whether a drawn colour is the expected one, within what picture coding and smoothed edges
// change.
bool near(QColor drawn, QColor expected)
{
    // Each channel may differ by up to 29. That still tells the colours of the layout apart:
    // lavender and sky blue differ by 204 - 166 = 38 in red.
    return std::abs(drawn.red() - expected.red()) < 30 &&
           std::abs(drawn.green() - expected.green()) < 30 &&
           std::abs(drawn.blue() - expected.blue()) < 30;
}

// How many rows of `area` hold a pixel of ink.
int inkHeight(const QImage &image, const QRect &area, const std::function<bool(QColor)> &ink)
{
    // -1 stands for no ink found yet, so ink in row 0 is not mistaken for none.
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
            if (ink(image.pixelColor(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
                // One pixel of ink settles the row, so the rest of it need not be looked at.
                break;
            }
        }
    // The result spans the first to the last row with ink, blank rows between them included: ink
    // in rows 3 and 7 gives 7 - 3 + 1 = 5. Without ink it is 0.
    return top < 0 ? 0 : bottom - top + 1;
}

// Takes UTF-8 literals so that expected rows, Chinese ones included, can be compared directly with
// rowTitles().
QStringList titles(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *t : list)
        out.append(QString::fromUtf8(t));
    return out;
}

} // namespace

// Each test writes a collection and opens its own window on it. Tests that need a damaged or
// incomplete collection change the files before building the harness, because the window reads its
// background and page 1 while it starts.
class NavigationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests; the colours and sizes they measure are drawn with this style.
    void initTestCase() { qm::ClassicStyle::Install(); }

    void startUpListsPageOne()
    {
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;
        QCOMPARE(h.messages.shown, QStringList());
        QVERIFY(w.optHK->isChecked());
        QVERIFY(!w.optHome->isChecked());
        // Eighteen pages are offered although the collection holds three: the entries do not
        // depend on which files exist.
        QCOMPARE(w.comPage->count(), 18);
        QCOMPARE(w.comPage->itemText(0), QStringLiteral("第1页"));
        QCOMPARE(w.comPage->itemText(17), QStringLiteral("第18页"));
        QCOMPARE(w.comPage->itemIndex(), 0);
        QCOMPARE(h.rowTitles(), titles({"如何隐藏窗体", "Second one"}));
        QCOMPARE(w.ListView1->columnsAdded(), 2);
        QCOMPARE(w.ListView1->columnWidth(0), 64);
        QCOMPARE(w.ListView1->columnWidth(1), 343);
        const QModelIndex first = w.ListView1->model()->index(0, 0);
        // The first column carries an icon and no text.
        QCOMPARE(first.data().toString(), QString());
        QVERIFY(!first.data(Qt::DecorationRole).value<QIcon>().isNull());
        // Filling the list selects nothing, so a row has to be picked before a topic can be shown.
        QCOMPARE(w.ListView1->selectedRow(), -1);
        QCOMPARE(w.windowTitle(), QString());
        QCOMPARE(w.size(), QSize(800, 600));
    }

    // The layout's table, written out here: each control's place, the panes' and the list's
    // lavender, the radio buttons' sky blue and lime, read from what the window draws.
    void layout()
    {
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        // The table serves two checks: the rectangle of each control and, through the order of its
        // entries, the stacking. Moving an entry therefore changes the expected stacking.
        const std::pair<QWidget *, QRect> places[] = {
            {w.imgBackground, {0, 0, 800, 600}}, {w.Bevel1, {1, 47, 432, 30}},
            {w.Bevel2, {434, 47, 362, 31}},      {w.imgExit, {759, 48, 32, 32}},
            {w.RichEdit1, {434, 83, 361, 161}},  {w.RichEdit2, {10, 275, 780, 318}},
            {w.comPage, {311, 54, 121, 20}},     {w.optHome, {112, 56, 57, 17}},
            {w.optHK, {184, 56, 57, 17}},        {w.ListView1, {5, 83, 428, 161}},
        };
        // Children are stacked in the order they were made, bottom first.
        const QObjectList stack = w.children();
        // Starting at -1 also catches a control that is not a child of the window: indexOf then
        // returns -1, which is not greater. Other children may stand between the listed ones.
        qsizetype previous = -1;
        for (const auto &[control, place] : places) {
            QCOMPARE(control->geometry(), place);
            const qsizetype at = stack.indexOf(control);
            QVERIFY2(at > previous, control->metaObject()->className());
            previous = at;
        }

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The colours are counted in a picture of the whole window, so the rectangles below are in
        // window coordinates.
        const QImage drawn = w.grab().toImage();
        const QColor lavender(204, 204, 255), sky(166, 202, 240), lime(0, 255, 0);
        // share: the least part of the rectangle in the colour; inside the frames, scroll
        // bars and grid lines. The upper pane has the focus, so its caret blinks in it.
        const struct
        {
            const char *name;
            QRect inside;
            QColor colour;
            double share;
        } colours[] = {
            {"upper pane", {440, 90, 330, 140}, lavender, 0.99},
            {"lower pane", {16, 280, 740, 300}, lavender, 1.0},
            {"topic list", {8, 86, 420, 155}, lavender, 0.8},
            {"大陆's ground", {112, 56, 57, 17}, sky, 0.4},
            {"港台's ground", {184, 56, 57, 17}, sky, 0.4},
            {"大陆's caption", {112, 56, 57, 17}, lime, 0.01},
            {"港台's caption", {184, 56, 57, 17}, lime, 0.01},
        };
        // Every pixel of the rectangle is tested against the colour, and the count must reach the
        // share. For the topic list that is 0.8 x 420 x 155 = 52080 pixels, which leaves room for
        // icons, titles and lines.
        for (const auto &[name, inside, colour, share] : colours) {
            int count = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    count += near(drawn.pixelColor(x, y), colour);
            QVERIFY2(count >= share * inside.width() * inside.height(), name);
        }

        QVERIFY(w.RichEdit1->isReadOnly() && w.RichEdit2->isReadOnly());
        QVERIFY(w.ListView1->isHeaderHidden());
        QCOMPARE(w.ListView1->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(w.ListView1->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    // The layout's fonts, read from the glyphs drawn: each control's text as tall as the
    // layout's font draws it at the layout's size.
    void fontsAsDrawn()
    {
        // Heights are compared instead of pixels, so the check does not depend on where in its
        // control the text is placed.
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;
        w.RichEdit1->setPaneText(QStringLiteral("国"));
        QVERIFY(h.showActive());
        w.ListView1->setFocus(); // no caret in the pane, no selection in the drop-down
        QTRY_VERIFY(w.ListView1->hasFocus());
        const QColor lime(0, 255, 0);
        const struct
        {
            const char *name;
            QWidget *control;
            QRect area; // where the text stands in the control
            QString text;
            const char *family;
            int pixels;
            // Each control has its own test for ink: dark pixels for the pane and the drop-down,
            // exact lime for the radio button's caption.
            std::function<bool(QColor)> ink;
        } controls[] = {
            {"upper pane",
             w.RichEdit1->viewport(),
             {0, 0, 60, 20},
             QStringLiteral("国"),
             "宋体",
             13,
             [](QColor c) { return c.lightness() < 100; }},
            {"drop-down",
             w.comPage,
             {2, 2, 80, 16},
             QStringLiteral("第1页"),
             "宋体",
             12,
             [](QColor c) { return c.lightness() < 100; }},
            {"大陆",
             w.optHome,
             {17, 0, 40, 17},
             QStringLiteral("大陆"),
             "隶书",
             16,
             [lime](QColor c) { return c == lime; }},
        };
        for (const auto &[name, control, area, text, family, pixels, ink] : controls) {
            QFont font{QString::fromUtf8(family)};
            font.setPixelSize(pixels);
            // Without smoothing each glyph pixel is fully black, so the lightness limit finds the
            // exact edges of the text.
            font.setStyleStrategy(QFont::NoAntialias);
            QImage sample(100, 40, QImage::Format_RGB32);
            sample.fill(Qt::white);
            QPainter painter(&sample);
            painter.setFont(font);
            painter.setPen(Qt::black);
            // The y value is the baseline: 30 rows above it and 10 below hold text of at most 16
            // pixels without cutting it.
            painter.drawText(4, 30, text);
            // Painting must be finished before the image is read.
            painter.end();
            const int expected =
                inkHeight(sample, sample.rect(), [](QColor c) { return c.lightness() < 100; });
            const int drawn = inkHeight(control->grab().toImage(), area, ink);
            // A sample without any ink fails too; otherwise two blank drawings would count as
            // equal.
            QVERIFY2(expected > 0 && drawn == expected,
                     qPrintable(QStringLiteral("%1: %2 pixels tall, not %3")
                                    .arg(QString::fromUtf8(name))
                                    .arg(drawn)
                                    .arg(expected)));
        }
    }

    // The open drop-down list shows eight of the eighteen pages and scrolls for more.
    void openListShowsEightEntries()
    {
        // Entries are counted in the drawn list as bands of rows with ink, separated by rows
        // without.
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;
        QVERIFY(h.showActive());
        w.comPage->showPopup();
        QWidget *list = w.comPage->view()->viewport();
        QTRY_VERIFY(list->isVisible());
        const QImage drawn = list->grab().toImage();
        int entries = 0;
        bool inEntry = false;
        for (int y = 0; y < drawn.height(); ++y) {
            // Each pixel is compared with the first one of its own row, so a highlight that fills
            // the whole row is not taken for ink.
            bool ink = false;
            for (int x = 0; x < drawn.width() && !ink; ++x)
                ink = drawn.pixelColor(x, y) != drawn.pixelColor(0, y);
            // A band counts once, at its first row: blank, ink, ink, blank, ink gives 2.
            entries += ink && !inEntry;
            inEntry = ink;
        }
        // The list is closed before the comparison, because a failing QCOMPARE returns at once and
        // would leave it open.
        w.comPage->hidePopup();
        QCOMPARE(entries, 8);
    }

    // The upper pane's scroll bar is there with nothing to scroll, its arrows greyed, and
    // turns usable with a text taller than the pane; a line too long for the pane wraps and
    // no scroll bar appears below the text.
    void paneScrollBars()
    {
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;
        QVERIFY(h.showActive());
        // The bar is taken as 16 pixels wide, 2 in from the pane's edge. In a pane 361 wide and
        // 161 high it covers x 343 to 358 and y 2 to 158.
        const QRect bar(w.RichEdit1->width() - 18, 2, 16, w.RichEdit1->height() - 4);
        // The pane is drawn anew on every call, so QTRY_VERIFY below sees a change as soon as it
        // is painted.
        const auto count = [&](const QRect &area, const std::function<bool(QColor)> &which) {
            const QImage drawn = w.RichEdit1->grab().toImage();
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    n += which(drawn.pixelColor(x, y));
            return n;
        };
        const auto face = [](QColor c) { return c == QColor(212, 208, 200); };
        const auto black = [](QColor c) { return c == QColor(Qt::black); };
        // The bar's own grey must fill more than a quarter of its 16 x 157 pixels, here more than
        // 628, so a few stray pixels do not pass for a bar.
        QVERIFY(count(bar, face) > bar.width() * bar.height() / 4);
        // Greyed arrows contain no black; black pixels appear once the bar can be used.
        QCOMPARE(count(bar, black), 0);
        // One word of 2000 letters has no space to break at, so it tests wrapping inside a word as
        // well as a text taller than the pane.
        w.RichEdit1->setPaneText(QString(2000, u'x'));
        QTRY_VERIFY(count(bar, black) > 0);
        // This is where a bar below the text would be: the 16 rows above the lower edge, ending
        // just left of the vertical bar so that its grey is not counted.
        const QRect below(2, w.RichEdit1->height() - 18, bar.left() - 2, 16);
        QCOMPARE(count(below, face), 0);
    }

    // Resting the pointer on the exit picture shows the hint 退出 and the hand.
    void exitPictureHint()
    {
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;
        QVERIFY(h.showActive());
        QTest::mouseMove(w.imgExit, QPoint(16, 16));
        // The hint appears after a delay, so the test waits for it.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("退出"));
        // Qt sets the cursor of the widget under the pointer on the native window, so it is read
        // there.
        QCOMPARE(w.windowHandle()->cursor().shape(), Qt::PointingHandCursor);
    }

    // The collection's picture, 100 x 50, drawn stretched over the whole window without
    // keeping its proportions: each quarter's colour where no control covers it.
    void backgroundDrawnStretched()
    {
        FixtureCollection c;
        writeForum(c);
        // The colours go top left, top right, bottom left, bottom right, as the points below
        // expect.
        c.writeQuarteredBackground(100, 50,
                                   {{{200, 30, 30}, {30, 200, 30}, {30, 30, 200}, {200, 200, 30}}});
        WindowHarness h(c);
        TfrmMain &w = *h.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage drawn = w.grab().toImage();
        // The picture grows 8 times in width and 12 times in height. Scaled by 8 both ways it
        // would be 400 high, and the two points at y 597 would miss it.
        const struct
        {
            QPoint at;
            QColor colour;
        } points[] = {
            {{20, 20}, {200, 30, 30}},
            {{780, 20}, {30, 200, 30}},
            {{4, 597}, {30, 30, 200}},
            {{796, 597}, {200, 200, 30}},
        };
        for (const auto &[at, colour] : points) {
            const QColor got = drawn.pixelColor(at);
            QVERIFY2(near(got, colour),
                     qPrintable(
                         QStringLiteral("%1,%2 drawn %3").arg(at.x()).arg(at.y()).arg(got.name())));
        }
    }

    // Checks the full round of the Tab key, then that the stop moves to the other radio button
    // when that one is selected.
    void tabOrder()
    {
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;
        QVERIFY(h.showActive());
        // Only the selected radio button is a tab stop; the exit picture is the last.
        const QList<QWidget *> expected = {w.RichEdit1, w.RichEdit2, w.comPage,  w.optHK,
                                           w.ListView1, w.imgExit,   w.RichEdit1};
        w.RichEdit1->setFocus();
        // Entry 0 is where the focus starts, so the checks begin with entry 1. The last entry is
        // the upper pane again, which closes the round.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
        h.clickRadio(w.optHome);
        w.comPage->setFocus();
        QTest::keyClick(w.comPage, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.optHome);
        QTest::keyClick(w.optHome, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.ListView1);
    }

    // A failed background gives one message and does not stop the start-up: the page entries and
    // the topic rows are still filled in.
    void missingBackgroundStillFillsTheLists()
    {
        FixtureCollection c;
        writeForum(c);
        // writeForum has just written the picture, and the window loads it while starting, so it
        // is removed between the two.
        std::filesystem::remove(c.at(qm::layout::BackgroundPicture()));
        WindowHarness h(c);
        TfrmMain &w = *h.window;
        QCOMPARE(h.messages.shown, QStringList{InitError});
        // Without a file the picture still has the size of the window.
        QCOMPARE(w.imgBackground->picture().size(), QSize(800, 600));
        QCOMPARE(w.comPage->count(), 18);
        QCOMPARE(w.ListView1->columnsAdded(), 2);
        QCOMPARE(h.rowTitles().size(), 2);
    }

    // The file can be opened and begins like a JPEG but cannot be decoded; that must give the same
    // message as a missing file.
    void damagedBackgroundIsAFailedLoad()
    {
        FixtureCollection c;
        writeForum(c);
        c.put(qm::layout::BackgroundPicture(), "\xFF\xD8\xFF\xE0 not really a picture");
        WindowHarness h(c);
        QCOMPARE(h.messages.shown, QStringList{InitError});
    }

    void unreadablePageOneIsQuiet()
    {
        FixtureCollection c;
        writeForum(c);
        std::filesystem::remove(c.at(qm::layout::ForumPage(1)));
        // A folder with the page's name makes the path exist and yet fail to open as a file,
        // unlike the missing page in missingPageOne.
        std::filesystem::create_directory(c.at(qm::layout::ForumPage(1)));
        // A folder in place of page 1 cannot be opened: ReadIndex is silent about that.
        WindowHarness h(c);
        QCOMPARE(h.messages.shown, QStringList());
        QCOMPARE(h.rowTitles(), QStringList());
        QCOMPARE(h.window->comPage->itemIndex(), 0);
    }

    void pageChoices()
    {
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;

        // choose() takes the index of the entry, counted from 0, so 1 is page 2.
        h.choose(1);
        QCOMPARE(h.rowTitles(), titles({"A & B <C>", "Two"}));
        h.choose(6);
        QCOMPARE(h.rowTitles(), titles({"Seven", "Seven too"}));
        QCOMPARE(h.messages.take(), QStringList());

        // Page 3 is missing and read by the quiet reader: an empty list, no message.
        h.choose(2);
        QCOMPARE(h.rowTitles(), QStringList());
        QCOMPARE(h.messages.take(), QStringList());

        // Page 1 puts two rows back in the list; after the empty page 3 there would be nothing to
        // keep.
        h.choose(0);
        // Page 8 is missing and read by the reporting reader: the list keeps its rows.
        h.choose(7);
        QCOMPARE(h.messages.take(), QStringList{QStringLiteral("error: File not found.")});
        QCOMPARE(h.rowTitles().size(), 2);
        // The drop-down stays on the page that failed although the rows are still those of page 1.
        QCOMPARE(w.comPage->currentText(), QStringLiteral("第8页"));
        h.choose(1);
        QCOMPARE(h.rowTitles(), titles({"A & B <C>", "Two"}));

        // With the whole folder gone the message differs from that for a single missing page.
        std::filesystem::remove_all(h.collection.root() / "doc");
        h.choose(8);
        QCOMPARE(h.messages.take(), QStringList{QStringLiteral("error: Invalid filename.")});
    }

    // The window opens with an empty list and no message, and another page can still be chosen
    // afterwards.
    void missingPageOne()
    {
        FixtureCollection c;
        writeForum(c);
        std::filesystem::remove(c.at(qm::layout::ForumPage(1)));
        WindowHarness h(c);
        QCOMPARE(h.messages.shown, QStringList());
        QCOMPARE(h.window->comPage->currentText(), QStringLiteral("第1页"));
        QCOMPARE(h.rowTitles(), QStringList());
        h.choose(1);
        QCOMPARE(h.rowTitles().size(), 2);
    }

    // Page 2 is chosen first because a real switch to the forum goes back to page 1, as
    // switchingSources shows; staying on page 2 proves that nothing was reloaded.
    void clickOnTheSelectedRadioButtonDoesNothing()
    {
        WindowFixture h(writeForum);
        h.choose(1);
        h.clickRadio(h.window->optHK);
        QCOMPARE(h.window->comPage->itemIndex(), 1);
        QCOMPARE(h.rowTitles(), titles({"A & B <C>", "Two"}));
    }

    void switchingSources()
    {
        WindowFixture h({writeForum, writeCategories});
        TfrmMain &w = *h.window;
        // The marker must survive both switches: changing the source refills the lists and leaves
        // the pane alone.
        w.RichEdit1->setPaneText(QStringLiteral("kept"));
        h.choose(1);

        h.clickRadio(w.optHome);
        QVERIFY(w.optHome->isChecked() && !w.optHK->isChecked());
        QCOMPARE(w.comPage->count(), CategoryCount);
        QCOMPARE(w.comPage->currentText(), QStringLiteral("ActiveX技术"));
        QCOMPARE(w.comPage->itemText(CategoryCount - 1), QStringLiteral("安装程序"));
        // CurrentCategory counts from 1, so the first entry, index 0, gives 1. It keeps its value
        // when the forum is selected again below.
        QCOMPARE(h.global->CurrentCategory, 1);
        QCOMPARE(h.rowTitles(), titles({"控件注册", "Second"}));

        h.clickRadio(w.optHK);
        QCOMPARE(w.comPage->count(), 18);
        QCOMPARE(w.comPage->itemIndex(), 0);
        QCOMPARE(h.rowTitles(), titles({"如何隐藏窗体", "Second one"}));
        QCOMPARE(h.global->CurrentCategory, 1);
        QCOMPARE(w.RichEdit1->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(h.messages.shown, QStringList());
    }

    // Goes from a category with more records than are listed, to a short one, to one without an
    // index, so that leftover rows from an earlier category would show.
    void categoryRows()
    {
        WindowFixture h({writeForum, writeCategories});
        h.clickRadio(h.window->optHome);

        h.choose(2); // DDK与硬件: seven records, five listed
        QCOMPARE(h.global->CurrentCategory, 3);
        QCOMPARE(h.rowTitles(), titles({"Item1", "Item2", "Item3", "Item4", "Item5"}));

        h.choose(0); // two records: never the stale items of the last category
        QCOMPARE(h.rowTitles(), titles({"控件注册", "Second"}));

        h.choose(CategoryCount - 1); // 安装程序 has no index: no rows, no message
        QCOMPARE(h.global->CurrentCategory, CategoryCount);
        QCOMPARE(h.rowTitles(), QStringList());
        QCOMPARE(h.messages.shown, QStringList());
    }

    // A screen exactly 800 wide maximizes the window, whatever the height. On others it is centred
    // with halves rounded down: (1024 - 800) / 2 = 112, and (1025 - 800) / 2 is also 112. On a
    // smaller screen the place stays at 0,0 instead of going negative.
    void screenRule_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QPoint(0, 0) << true;
        QTest::newRow("800 wide, other origin")
            << QRect(100, 50, 800, 480) << QPoint(100, 50) << true;
        QTest::newRow("801 x 600") << QRect(0, 0, 801, 600) << QPoint(0, 0) << false;
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QPoint(112, 84) << false;
        QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << QPoint(240, 212) << false;
        QTest::newRow("1025 x 769") << QRect(0, 0, 1025, 769) << QPoint(112, 84) << false;
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480) << QPoint(0, 0) << false;
    }

    // The screen rectangle is passed to the fixture, so the rule is tested without a real screen
    // of that size.
    void screenRule()
    {
        QFETCH(QRect, screen);
        QFETCH(QPoint, place);
        QFETCH(bool, maximized);
        WindowFixture h(writeForum, screen);
        QCOMPARE(h.window->pos(), place);
        QCOMPARE(h.window->size(), QSize(800, 600));
        QCOMPARE(bool(h.window->windowState() & Qt::WindowMaximized), maximized);
    }
};

// Supplies main() with an application object for the widgets; the moc include below is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
