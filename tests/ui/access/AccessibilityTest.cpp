// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassicStyle.h"
#include "PaneAccessible.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>
#include <utility>

using namespace qmtest;

namespace {

void writeCollection(const FixtureCollection &c)
{
    c.writeForumPage(1, {{"101", "如何隐藏窗体", "102"}, {"103", "Second", "104"}});
    c.writeMessage("101", "From: Li:<p>\r\nHide it.\r\n<hr width=75%>\r\n", false);
    c.writeCategory("ActiveX技术", {{"控件注册", "用 regsvr32"}});
}

QAccessibleInterface *of(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        qFatal("no accessible interface for %s", widget->metaObject()->className());
    return iface;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qm::ClassicStyle::Install(); }

    // What a screen reader is told about each control of the window.
    void everyControlHasItsNameAndRole()
    {
        WindowFixture h(writeCollection);
        TfrmMain &w = *h.window;
        const struct
        {
            QWidget *control;
            QAccessible::Role role;
            QString name;
        } expected[] = {
            {&w, QAccessible::Window, QStringLiteral("Quillmoor")},
            {w.imgExit, QAccessible::Button, QStringLiteral("退出")},
            {w.RichEdit1, QAccessible::EditableText, QStringLiteral("问题详情")},
            {w.RichEdit2, QAccessible::EditableText, QStringLiteral("专家解答")},
            {w.comPage, QAccessible::ComboBox, QStringLiteral("页面")},
            {w.optHome, QAccessible::RadioButton, QStringLiteral("大陆")},
            {w.optHK, QAccessible::RadioButton, QStringLiteral("港台")},
            {w.ListView1, QAccessible::List, QStringLiteral("问题标题")},
        };
        for (const auto &e : expected) {
            QAccessibleInterface *iface = of(e.control);
            QVERIFY2(iface->role() == e.role, qPrintable(e.name));
            QCOMPARE(iface->text(QAccessible::Name), e.name);
        }
        QVERIFY(of(w.RichEdit1)->state().readOnly);
        QVERIFY(of(w.RichEdit2)->state().readOnly);
    }

    // A control added later without a name or a role of its own shows up here; the
    // background and the frames only decorate and are left out.
    void noChildOfTheWindowIsUnnamed()
    {
        WindowFixture h(writeCollection);
        TfrmMain &w = *h.window;
        QAccessibleInterface *window = of(&w);
        QCOMPARE(window->childCount(), 7);
        for (QWidget *decoration :
             {static_cast<QWidget *>(w.imgBackground), static_cast<QWidget *>(w.Bevel1),
              static_cast<QWidget *>(w.Bevel2)})
            QCOMPARE(window->indexOfChild(of(decoration)), -1);
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *child = window->child(i);
            QVERIFY(child);
            const char *what = child->object()->metaObject()->className();
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(), what);
            QVERIFY2(child->role() != QAccessible::Client, what);
        }
    }

    // The drop-down list and the radio buttons read the current choice as it changes. Screen
    // readers read a combo box's choice from its text, drawn selected while it has the focus.
    void choicesAreReadAsTheyChange()
    {
        WindowFixture h(writeCollection);
        TfrmMain &w = *h.window;
        QVERIFY(h.showActive());
        QVERIFY(of(w.optHK)->state().checked);
        QVERIFY(!of(w.optHome)->state().checked);

        QAccessibleTextInterface *text = of(w.comPage)->textInterface();
        QVERIFY(text);
        const auto shown = [text] { return text->text(0, text->characterCount()); };
        const auto selected = [text] {
            int start = -1, end = -1;
            text->selection(0, &start, &end);
            return text->selectionCount() == 1 ? text->text(start, end) : QString();
        };
        QCOMPARE(shown(), QStringLiteral("第1页"));
        QCOMPARE(selected(), QString());
        w.comPage->setFocus();
        QTRY_VERIFY(w.comPage->hasFocus());
        QCOMPARE(selected(), QStringLiteral("第1页"));
        h.choose(3);
        QCOMPARE(of(w.comPage)->text(QAccessible::Value), QStringLiteral("第4页"));
        QCOMPARE(shown(), QStringLiteral("第4页"));

        h.clickRadio(w.optHome);
        QVERIFY(of(w.optHome)->state().checked);
        QVERIFY(!of(w.optHK)->state().checked);
        QCOMPARE(shown(), QStringLiteral("ActiveX技术"));
        QCOMPARE(of(w.comPage)->text(QAccessible::Name), QStringLiteral("分类"));
    }

    // Each row is one item named by its title, which says whether it has the focus and
    // whether it is selected. (The events that tell tools so need the real bus.)
    void rowsAreItemsNamedByTheirTitles()
    {
        WindowFixture h(writeCollection);
        TfrmMain &w = *h.window;
        QVERIFY(h.showActive());
        QAccessibleInterface *list = of(w.ListView1);
        QCOMPARE(list->childCount(), 2);
        const QStringList titles = {QStringLiteral("如何隐藏窗体"), QStringLiteral("Second")};
        for (int row = 0; row < 2; ++row) {
            QAccessibleInterface *item = list->child(row);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->text(QAccessible::Name), titles[row]);
            QCOMPARE(list->indexOfChild(item), row);
            QCOMPARE(item->parent(), list);
        }
        w.ListView1->setFocus();
        QTest::keyClick(w.ListView1, Qt::Key_Down);
        QTest::keyClick(w.ListView1, Qt::Key_Down);
        QVERIFY(list->child(1)->state().selected);
        QVERIFY(list->child(1)->state().focused);
        QVERIFY(!list->child(0)->state().selected);
        QCOMPARE(list->focusChild(), list->child(1));
        QCOMPARE(
            list->childAt(list->child(0)->rect().center().x(), list->child(0)->rect().center().y()),
            list->child(0));

        // Tools read and change the selection through the list's table; a row they select
        // is not shown.
        QAccessibleTableInterface *table = list->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->selectedRows(), QList<int>{1});
        QCOMPARE(table->cellAt(0, 0), list->child(0));
        QCOMPARE(list->child(1)->tableCellInterface()->rowIndex(), 1);
        QVERIFY(table->selectRow(0));
        QCOMPARE(w.ListView1->selectedRow(), 0);
        QCOMPARE(table->selectedRows(), QList<int>{0});
        QCOMPARE(w.RichEdit1->toPlainText(), QString());
        QVERIFY(!table->selectRow(2));
        QVERIFY(table->unselectRow(0));
        QCOMPARE(table->selectedRowCount(), 0);

        // A row's press shows it as a click does.
        QAccessibleActionInterface *press = list->child(0)->actionInterface();
        QVERIFY(press);
        QCOMPARE(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        press->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w.ListView1->selectedRow(), 0);
        const QString shown = w.RichEdit1->toPlainText();
        QVERIFY(!shown.isEmpty());
        w.RichEdit1->clear();
        h.clickRow(0);
        QCOMPARE(w.RichEdit1->toPlainText(), shown);

        // A new page makes new items.
        h.clickRadio(w.optHome);
        QCOMPARE(list->childCount(), 1);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("控件注册"));
        QVERIFY(!list->child(1));
    }

    // A pane's text as tools read it, and every answer bounded however long the text: text
    // up to a fixed length, places on the screen for the characters in view only, so that the
    // extents of all the text (a union over every character) lie in the view.
    void panesAnswerWithinBounds()
    {
        WindowFixture h(writeCollection);
        TfrmMain &w = *h.window;
        QVERIFY(h.showActive());
        QString text;
        for (int line = 0; text.size() <= qm::PaneAccessible::MaxText; ++line)
            text += QStringLiteral("第%1行 some words. And more.\n").arg(line);
        w.RichEdit2->setPaneText(text);
        QAccessibleTextInterface *pane = of(w.RichEdit2)->textInterface();
        QVERIFY(pane);
        const int count = pane->characterCount();
        QCOMPARE(count, int(text.size()));

        QCOMPARE(pane->text(0, 8), QStringLiteral("第0行 some"));
        QCOMPARE(pane->text(0, -1).size(), qm::PaneAccessible::MaxText);
        QCOMPARE(pane->text(-5, count + 5).size(), qm::PaneAccessible::MaxText);
        QCOMPARE(pane->text(count - 5, count), text.right(5));
        const struct
        {
            QAccessible::TextBoundaryType type;
            int offset;
            QString piece;
        } pieces[] = {
            {QAccessible::CharBoundary, 1, QStringLiteral("0")},
            {QAccessible::WordBoundary, 5, QStringLiteral("some")},
            {QAccessible::SentenceBoundary, 20, QStringLiteral("And more.")},
            {QAccessible::LineBoundary, 3, QStringLiteral("第0行 some words. And more.")},
            {QAccessible::ParagraphBoundary, 3, QStringLiteral("第0行 some words. And more.")},
        };
        for (const auto &p : pieces) {
            int start = -1, end = -1;
            QCOMPARE(pane->textAtOffset(p.offset, p.type, &start, &end).trimmed(), p.piece);
        }

        const QRect view(w.RichEdit2->viewport()->mapToGlobal(QPoint(0, 0)),
                         w.RichEdit2->viewport()->size());
        const QRect first = pane->characterRect(0);
        QVERIFY(!first.isEmpty() && view.contains(first));
        QCOMPARE(pane->offsetAtPoint(first.center()), 0);
        QVERIFY(pane->characterRect(count - 1).isEmpty());
        QVERIFY(pane->characterRect(-1).isEmpty() && pane->characterRect(count + 1).isEmpty());
        QRect all;
        for (int i = 0; i < count; ++i)
            all |= pane->characterRect(i);
        QVERIFY(view.contains(all));

        pane->setSelection(0, count - 3, count + 100);
        int start = -1, end = -1;
        pane->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(count - 3, count));
    }

    // The exit button's press action ends the program as a click does; the background
    // picture, though drawn by the same kind of control, offers none.
    void exitButtonPressQuits()
    {
        WindowFixture h(writeCollection);
        QAccessibleActionInterface *exit = of(h.window->imgExit)->actionInterface();
        QVERIFY(exit);
        QVERIFY(exit->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(h.quitCalls, 0);
        exit->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(h.quitCalls, 1);

        QAccessibleActionInterface *background = of(h.window->imgBackground)->actionInterface();
        QVERIFY(!background ||
                !background->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
