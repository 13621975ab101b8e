// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxText.h"
#include "ClassicStyle.h"
#include "CollectionLayout.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace qmtest;

namespace {

// A question with a reference line, which goes; the body is cut at the rule.
const std::string QuestionBody = "Reply to: Old topic, by Wu:<p>\r\nHow do I hide<br>\r\n"
                                 "a form?<p>";
// The tests expect the bold tags to appear as typed, while `<br>` and the CRLF after it become one
// line break.
const std::string ReplyBody = "Call <b>Hide</b>, 或者把 Visible 设为 False。<br>\r\nThat is all.";

// The three rows cover the cases the tests need: row 0 has both of its pages, row 1 has neither,
// and row 2 has a question but no reply.
void writeForum(const FixtureCollection &c)
{
    // Each entry holds the number of the question page, the title and the number of the reply
    // page. Pages 103, 104 and 106 are listed here but not written below.
    c.writeForumPage(1, {{"101", "Hide a form", "102"},
                         {"103", "No pages", "104"},
                         {"105", "Question only", "106"}});
    c.writeMessage("101", QuestionBody, false);
    c.writeMessage("102", ReplyBody, true);
    c.writeMessage("105", "The question.", false);
    c.writeBackground(0, 0, 255);
}

// This is the entry selected right after switching to the categories, so the tests can click its
// rows without choosing it first.
const std::string Category = "ActiveX技术";

void writeCategory(const FixtureCollection &c)
{
    // "Missing" gets a record in the index but no item file below, so clicking it has to fail.
    c.writeCategory(
        Category,
        {{"Plain", "plain summary"}, {"Rich", "rich summary"}, {"Missing", "missing summary"}});
    // The text mixes LF, CRLF and a lone CR; each must come out as one line break.
    c.writeItemFile(Category, "Plain", "line one\nline two\r\nline three\rline four");
    c.writeItemFile(Category, "Rich",
                    "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 SimSun;}}"
                    "{\\colortbl;\\red255\\green0\\blue0;}"
                    "\\f0 {\\b Bold} {\\cf1 red} \\'b1\\'ea\\u20934?\\par}");
}

} // namespace

// Each test builds its own window over its own collection, so no test depends on what another has
// clicked or written.
class DisplayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, so the style is in place before a window is
    // built.
    void initTestCase() { qm::ClassicStyle::Install(); }

    // One click fills both panes: the question above, the reply below, with no message box.
    void clickShowsQuestionAndReply()
    {
        WindowFixture h(writeForum);
        h.clickRow(0);
        // The line ending in ":<p>" is gone, `<br>` with its CRLF is one break, and the closing
        // `<p>` leaves the break at the end.
        QCOMPARE(h.window->RichEdit1->toPlainText(), QStringLiteral("How do I hide\na form?\n"));
        QCOMPARE(h.window->RichEdit2->toPlainText(),
                 QStringLiteral("Call <b>Hide</b>, 或者把 Visible 设为 False。\nThat is all."));
        QCOMPARE(h.messages.shown, QStringList());
    }

    // A forum page that cannot be opened empties its own pane without a message. A missing
    // category item file is handled differently: it is reported and the old text stays, as
    // categoryItems checks.
    void unopenablePagesEmptyTheirPanes()
    {
        WindowFixture h(writeForum);
        // Row 0 fills both panes first; otherwise the empty panes below could simply be the state
        // the window starts in.
        h.clickRow(0);
        h.clickRow(1); // neither page exists
        QCOMPARE(h.window->RichEdit1->toPlainText(), QString());
        QCOMPARE(h.window->RichEdit2->toPlainText(), QString());
        h.clickRow(0);
        h.clickRow(2); // question only
        QCOMPARE(h.window->RichEdit1->toPlainText(), QStringLiteral("The question."));
        QCOMPARE(h.window->RichEdit2->toPlainText(), QString());
        QCOMPARE(h.messages.shown, QStringList());
    }

    // Selecting a row and showing it are separate steps: Home selects row 0 and leaves the pane
    // empty, and the left click that follows shows it.
    void onlyAClickShowsATopic()
    {
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;
        QVERIFY(h.showActive());
        w.ListView1->setFocus();
        QTest::keyClick(w.ListView1, Qt::Key_Home);
        QCOMPARE(w.ListView1->selectedRow(), 0);
        QCOMPARE(w.RichEdit1->toPlainText(), QString());

        // A click on the empty part of the list acts on the selected row.
        QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(w.ListView1->selectedRow(), 0);
        QCOMPARE(w.RichEdit1->toPlainText(), QStringLiteral("How do I hide\na form?\n"));

        // A second click reads the pages again.
        h.collection.writeMessage("101", "Changed.", false);
        // Page 101 was rewritten between the clicks, so the new text proves that the pages are not
        // kept from the first click.
        h.clickRow(0);
        QCOMPARE(w.RichEdit1->toPlainText(), QStringLiteral("Changed."));

        // A right click shows nothing.
        w.RichEdit1->clear();
        // The pane was cleared while row 0 stayed selected, so any text after the right click
        // could only come from that click.
        const QRect row = w.ListView1->rowRect(0);
        QTest::mouseClick(w.ListView1->viewport(), Qt::RightButton, {}, row.center());
        QCOMPARE(w.RichEdit1->toPlainText(), QString());
    }

    // The keys that open a row show the selected one as a click does; with a modifier, or
    // with nothing selected, they show nothing.
    void keysOnTheSelectedRow_data()
    {
        QTest::addColumn<int>("key");
        // The modifiers are a separate column because keypad Enter arrives with KeypadModifier
        // set. That flag must not block the key as Ctrl does.
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("shows");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true << true;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true << true;
        QTest::newRow("Ctrl+Return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << true << false;
        // Nothing selected: the keys show the current row, the one the focus rectangle is on.
        QTest::newRow("Return, nothing selected")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << true;
        QTest::newRow("Space, nothing selected")
            << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false << true;
        QTest::newRow("Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << true << false;
    }

    // Each data row gets a fresh window, so both panes start empty and text in them can only come
    // from the key under test.
    void keysOnTheSelectedRow()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, select);
        QFETCH(bool, shows);
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;
        QVERIFY(h.showActive());
        w.ListView1->setFocus();
        if (select)
            QTest::keyClick(w.ListView1, Qt::Key_Home); // the first row, current already
        QTest::keyClick(w.ListView1, Qt::Key(key), modifiers);
        QCOMPARE(w.RichEdit1->toPlainText(),
                 shows ? QStringLiteral("How do I hide\na form?\n") : QString());
        // The lower pane must follow the upper one: both filled or both empty.
        QCOMPARE(w.RichEdit2->toPlainText().isEmpty(), !shows);
    }

    // The selection follows the pointer some time after the move, so the test polls for up to five
    // seconds instead of checking at once.
    void hoverSelectsWithoutShowing()
    {
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect row = w.ListView1->rowRect(1);
        QTest::mouseMove(w.ListView1->viewport(), row.center());
        QTRY_COMPARE_WITH_TIMEOUT(w.ListView1->selectedRow(), 1, 5000);
        QCOMPARE(w.RichEdit1->toPlainText(), QString());
    }

    // The marker text would be lost if the click either filled or emptied the pane. The same point
    // does show a topic in onlyAClickShowsATopic, where a row is selected.
    void clickWithNothingSelectedDoesNothing()
    {
        WindowFixture h(writeForum);
        h.window->RichEdit1->setPaneText(QStringLiteral("before"));
        QTest::mouseClick(h.window->ListView1->viewport(), Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(h.window->RichEdit1->toPlainText(), QStringLiteral("before"));
        QCOMPARE(h.messages.shown, QStringList());
    }

    void categoryItems()
    {
        // Both writers fill the same collection: the window starts on the forum page, and the
        // radio button then switches it to the categories.
        WindowFixture h({writeForum, writeCategory});
        TfrmMain &w = *h.window;
        h.clickRadio(w.optHome);

        h.clickRow(0);
        // For a category item the upper pane holds the title, a line break and the summary from
        // the index; the lower pane holds the item file.
        QCOMPARE(w.RichEdit1->toPlainText(), QStringLiteral("Plain\nplain summary"));
        QCOMPARE(w.RichEdit2->toPlainText(),
                 QStringLiteral("line one\nline two\nline three\nline four"));

        h.clickRow(1);
        QTextDocument *doc = w.RichEdit2->document();
        QVERIFY(doc->toPlainText().startsWith(QStringLiteral("Bold red 标准")));
        QTextCursor bold(doc);
        // A cursor reports the format of the character before it, so position 1 reads the "B".
        // Position 6 below reads the "r" of "red", after the five characters of "Bold ".
        bold.setPosition(1);
        QCOMPARE(bold.charFormat().fontWeight(), int(QFont::Bold));
        QTextCursor red(doc);
        red.setPosition(6);
        QCOMPARE(red.charFormat().foreground().color(), QColor(255, 0, 0));

        // Plain text again after rich text: the pane's plain document is still there.
        h.clickRow(0);
        QCOMPARE(w.RichEdit2->toPlainText(),
                 QStringLiteral("line one\nline two\nline three\nline four"));
        h.clickRow(1);

        // The item file is missing: the new summary is shown, the old text stays.
        const QString shown = w.RichEdit2->toPlainText();
        h.clickRow(2);
        QCOMPARE(w.RichEdit1->toPlainText(), QStringLiteral("Missing\nmissing summary"));
        QCOMPARE(w.RichEdit2->toPlainText(), shown);
        const QString path = QString::fromStdString(
            h.collection.at(qm::layout::ItemFile(Category, "Missing")).string());
        // take() hands over the messages and empties the record, so exactly one box has appeared
        // since the window opened.
        QCOMPARE(h.messages.take(),
                 QStringList{QStringLiteral("error: Cannot open file ") + path + u'.'});
    }

    // The box keeps the path's start and its file name; a box that cannot be built leaves
    // the short message, or none, and the window goes on.
    void failureBoxes_data()
    {
        // titleLength counts the letters before the final "z", and failingBoxes is how many of the
        // next message boxes fail to be built.
        QTest::addColumn<int>("titleLength");
        QTest::addColumn<int>("failingBoxes");
        QTest::addColumn<bool>("outOfMemoryShown");
        QTest::newRow("a long title") << 100000 << 0 << false;
        QTest::newRow("the box runs out of memory") << 10 << 1 << true;
        QTest::newRow("so does the short message") << 10 << 2 << false;
    }

    // The category has an index but no item file, so clicking its row always asks for a failure
    // box; the data decides what becomes of that box.
    void failureBoxes()
    {
        QFETCH(int, titleLength);
        QFETCH(int, failingBoxes);
        QFETCH(bool, outOfMemoryShown);
        FixtureCollection c;
        writeForum(c);
        // The "z" marks the end of the name, so the check for "AAAz.txt." can tell that the tail
        // of the path survived the cut.
        const std::string title = std::string(std::size_t(titleLength), 'A') + "z";
        c.put(qm::layout::CategoryIndex(Category), "1," + title + "\r\nsummary\r\nEND>\r\n");
        WindowHarness h(c);
        h.clickRadio(h.window->optHome);
        // Set after the switch to the categories and just before the click, so the count applies
        // to the boxes of this click.
        h.messages.failing = failingBoxes;
        h.clickRow(0);
        const QStringList shown = h.messages.take();
        if (failingBoxes > 0) {
            QCOMPARE(shown, outOfMemoryShown ? QStringList{QStringLiteral("error: Out of memory.")}
                                             : QStringList());
        } else {
            const QString path =
                QString::fromStdString(c.at(qm::layout::ItemFile(Category, title)).string());
            QCOMPARE(shown.size(), 1);
            // The record puts "error: " before the text; it is removed so that the limit is
            // measured on the box's own text.
            const QString box = shown[0].mid(QStringLiteral("error: ").size());
            QVERIFY(box.size() <= qm::MaxBoxCharacters);
            QVERIFY(box.startsWith(QStringLiteral("Cannot open file ") + path.left(100)));
            QVERIFY(box.endsWith(QStringLiteral("AAAz.txt.")));
            QVERIFY(box.contains(QChar(u'\u2026')));
        }
        // After the failure the window must still switch sources and show a topic.
        h.clickRadio(h.window->optHK);
        h.clickRow(0);
        QCOMPARE(h.window->RichEdit2->toPlainText(),
                 QStringLiteral("Call <b>Hide</b>, 或者把 Visible 设为 False。\nThat is all."));
    }

    // A title made of spaces ends up empty: the upper pane starts with the line break, and the
    // file asked for is just ".txt" in the category's folder. The last period belongs to the
    // message.
    void emptyFileName()
    {
        FixtureCollection c;
        writeForum(c);
        c.put(qm::layout::CategoryIndex(Category), "1,  \r\nsummary\r\nEND>\r\n");
        WindowHarness h(c);
        h.clickRadio(h.window->optHome);
        h.clickRow(0);
        QCOMPARE(h.window->RichEdit1->toPlainText(), QStringLiteral("\nsummary"));
        const QStringList shown = h.messages.take();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].endsWith(QStringLiteral("/ActiveX技术/.txt.")));
    }

    void textForDisplay()
    {
        FixtureCollection c;
        writeForum(c);
        // The literal is split because a hex escape takes every hex digit that follows: "\x810b"
        // would be read as one escape, not as 0x81, "0" and "b".
        c.put(qm::layout::MessagePage("101"), "1\r\nh:<p>\r\na\xFF\x81"
                                              "0b\r\n");
        // The length is given because the text holds a NUL, where a plain C string would end. 3 +
        // 7 + 7 + 6 + 1 + 5 = 29 stops right after "after".
        c.put(qm::layout::MessagePage("102"),
              std::string("1\r\nh:<p>\r\nh:<p>\r\nbefore\0after\r\n", 29));
        WindowHarness h(c);
        h.clickRow(0);
        // 0xFF has a character of its own, while 0x81 does not combine with what follows and is
        // replaced alone, so "0" and "b" are kept.
        QCOMPARE(h.window->RichEdit1->toPlainText(), QStringLiteral("a\uF8F5\uFFFD0b"));
        // The NUL is shown as a replacement character, and the text behind it is not lost.
        QCOMPARE(h.window->RichEdit2->toPlainText(), QStringLiteral("before\uFFFDafter"));
    }

    void paneCommandsActOnTheirPaneOnly()
    {
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;
        QVERIFY(h.showActive());
        h.clickRow(0);
        QClipboard *clipboard = QApplication::clipboard();
        // Emptied first, so the copy below cannot pass on text that was there before.
        clipboard->clear();

        w.RichEdit2->setFocus();
        QTest::keyClick(w.RichEdit2, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(w.RichEdit2->textCursor().hasSelection());
        QVERIFY(!w.RichEdit1->textCursor().hasSelection());
        // Select All in the lower pane leaves both panes' marks alone; the upper pane's N2 is the
        // one that flips.
        QVERIFY(!w.N2->isChecked() && !w.N3->isChecked());
        QTest::keyClick(w.RichEdit2, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), w.RichEdit2->toPlainText());
        QVERIFY(clipboard->mimeData()->hasHtml());

        // With the focus elsewhere the shortcuts do nothing here.
        w.RichEdit2->moveCursor(QTextCursor::Start);
        w.ListView1->setFocus();
        QTest::keyClick(w.ListView1, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!w.RichEdit1->textCursor().hasSelection());
        QVERIFY(!w.RichEdit2->textCursor().hasSelection());
        QVERIFY(!w.N2->isChecked());

        // The upper pane's Select All flips its check mark, from the menu and the keyboard.
        w.RichEdit1->setFocus();
        QTest::keyClick(w.RichEdit1, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(w.RichEdit1->textCursor().hasSelection());
        QVERIFY(w.N2->isChecked());
        // Ctrl+A turned the mark on, so this second use turns it off. The text is still selected,
        // which is what N1 then copies.
        w.N2->trigger();
        QVERIFY(!w.N2->isChecked());
        w.N1->trigger();
        QCOMPARE(clipboard->text(), w.RichEdit1->toPlainText());
        QVERIFY(!w.N1->isCheckable() && !w.N3->isCheckable() && !w.N4->isCheckable());
    }

    void menus()
    {
        WindowFixture h(writeForum);
        TfrmMain &w = *h.window;
        // Each action becomes one string, such as "全选 Ctrl+A icon", so text, shortcut, icon and
        // order are compared together. The portable form keeps the shortcut's spelling independent
        // of platform and language.
        const auto items = [](QMenu *menu) {
            QStringList out;
            for (const QAction *a : menu->actions())
                out.append(a->text() + u' ' + a->shortcut().toString(QKeySequence::PortableText) +
                           (a->icon().isNull() ? QString() : QStringLiteral(" icon")));
            return out;
        };
        const QStringList expected = {QStringLiteral("全选 Ctrl+A icon"),
                                      QStringLiteral("复制 Ctrl+C icon")};
        QCOMPARE(items(w.PopupMenu1), expected);
        QCOMPARE(items(w.PopupMenu2), expected);
        QCOMPARE(w.PopupMenu1->actions().first(), w.N2);
        QCOMPARE(w.PopupMenu2->actions().last(), w.N4);

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window turns a right click into this event for the widget under the pointer.
        QWidget *viewport = w.RichEdit2->viewport();
        // The event carries the point twice, in the viewport's coordinates and in the screen's;
        // the menu must open at the second.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(30, 40),
                                     viewport->mapToGlobal(QPoint(30, 40)));
        QApplication::sendEvent(viewport, &rightClick);
        QTRY_VERIFY(w.PopupMenu2->isVisible());
        QCOMPARE(w.PopupMenu2->pos(), viewport->mapToGlobal(QPoint(30, 40)));
        QVERIFY(!w.PopupMenu1->isVisible());
        w.PopupMenu2->close();
    }

    // The fixture counts the request to quit, so the test goes on running and can check that one
    // click made exactly one.
    void exitEndsAtOnce()
    {
        WindowFixture h(writeForum);
        QTest::mouseClick(h.window->imgExit, Qt::LeftButton, {}, QPoint(16, 16));
        QCOMPARE(h.quitCalls, 1);
    }
};

// The macro supplies main() with the application object that widgets need. The moc include is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DisplayTest)
#include "DisplayTest.moc"
