// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bundled sample collection, walked through the window: every page and category,
// every row clicked, and never an error box; and the text each pane shows for a few topics.
#include "ClassicStyle.h"
#include "CollectionLayout.h"
#include "TextCodec.h"
#include "WindowHarness.h"

#include <QTest>

using namespace qmtest;

namespace {

// Clicks every row of the list; each shows text in both panes.
int clickEveryRow(WindowHarness &h)
{
    TfrmMain &w = *h.window;
    // The page or category name is kept for the warning, which would otherwise give only a row
    // number.
    const QString where = w.comPage->currentText();
    for (int row = 0; row < w.ListView1->rowCount(); ++row) {
        // Both panes are emptied before the click, so any text found afterwards was put there by
        // this row and is not left over from the row before.
        w.RichEdit1->clear();
        w.RichEdit2->clear();
        h.clickRow(row);
        if (w.ListView1->selectedRow() != row || w.RichEdit1->toPlainText().isEmpty() ||
            w.RichEdit2->toPlainText().isEmpty()) {
            // The first bad row ends the walk. The caller sees only -1, so the page and row are
            // reported here.
            qWarning("%s, row %d shows nothing", qPrintable(where), row);
            return -1;
        }
    }
    // An empty list gives 0, which fails the callers' rows > 0 check just as -1 does.
    return w.ListView1->rowCount();
}

} // namespace

// Each test function builds its own WindowHarness over the sample collection, so no selection or
// shown message carries over from one to the next.
class SampleWalkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test function, so the style is installed before any
    // window is built.
    void initTestCase() { qm::ClassicStyle::Install(); }

    void everyPageEveryCategoryEveryRow()
    {
        // The collection the build writes beside the program.
        WindowHarness h(QUILLMOOR_SAMPLE_ROOT);
        TfrmMain &w = *h.window;
        w.show();
        // show() returns before the window system has put the window up, so the walk waits for
        // that before it reads or clicks.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.comPage->currentText(), QStringLiteral("第1页"));

        int clicked = 0;
        for (int page = 0; page < qm::layout::ForumPageCount; ++page) {
            // Page 0 is already current, as checked above, so only later pages are chosen.
            if (page > 0)
                h.choose(page);
            QVERIFY2(w.ListView1->rowCount() >= 8, qPrintable(w.comPage->currentText()));
            const int rows = clickEveryRow(h);
            // A failed QVERIFY returns from the function, so -1 is never added to the total.
            QVERIFY(rows > 0);
            clicked += rows;
        }

        // The same combo box now lists categories, with index 0 already current, so the loop below
        // also skips choosing it.
        h.clickRadio(w.optHome);
        QCOMPARE(w.comPage->currentText(), QStringLiteral("ActiveX技术"));
        // The count comes from the array's type, so the loop follows its size. Each slot up to
        // Capacity - 1 must have at least four rows.
        for (int category = 0; category < decltype(qm::Global::Categories)::Capacity; ++category) {
            if (category > 0)
                h.choose(category);
            QVERIFY2(w.ListView1->rowCount() >= 4, qPrintable(w.comPage->currentText()));
            const int rows = clickEveryRow(h);
            QVERIFY(rows > 0);
            clicked += rows;
        }
        // Checked once at the end, this covers the messages gathered over both loops.
        QCOMPARE(h.messages.shown, QStringList());
        qInfo("%d rows clicked", clicked);
    }

    // Which text each pane shows for a topic, as the sample's sources have it: the question
    // above and the first reply below; the item's title and summary line above and its text
    // below.
    void paneTexts_data()
    {
        // The values streamed into each row below must follow these columns in order and type. A
        // true forum stays on the forum pages, false switches to the categories; entry counts from
        // zero, so page 7 is entry 6.
        QTest::addColumn<bool>("forum");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("page 1, a title in bold")
            << true << 0 << QStringLiteral("如何让窗体总在最前面")
            << QStringLiteral("我的程序是一个小工具，主窗体需要一直显示在所有窗口的上面，"
                              "切换到别的程序也不能被盖住。\n用 Delphi 5，请问应该怎么做？")
            << QStringLiteral("最简单的是把窗体的 FormStyle 设为 fsStayOnTop。\n"
                              "也可以直接调用 API：\n"
                              "SetWindowPos(Handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE or "
                              "SWP_NOSIZE);\n"
                              "取消置顶时把 HWND_TOPMOST 换成 HWND_NOTOPMOST 再调用一次。");
        // The expected title has real angle brackets, so it matches only if the entities were
        // decoded.
        QTest::newRow("page 7, a title as link text with entities")
            << true << 6 << QStringLiteral("按 <Enter> 键跳到下一个输入框")
            << QStringLiteral("录入界面上有十几个 Edit，用户习惯按回车跳到下一个，而不是按 Tab。")
            << QStringLiteral("把窗体的 KeyPreview 设为 True，在窗体的 OnKeyPress 里写：\n"
                              "if Key = #13 then begin SelectNext(ActiveControl, True, True); "
                              "Key := #0; end;\n"
                              "Key := #0 是为了不让回车再传给控件，否则会听到嘀的一声。\n"
                              "窗体上有 Memo 或 DBGrid 时要先判断 ActiveControl 的类型，"
                              "这些控件里回车有自己的用途。");
        // Here the upper pane repeats the title, then a line feed and the summary, whereas the
        // forum rows expect the question alone.
        QTest::newRow("a category's plain-text item")
            << false << 0 << QStringLiteral("注册和反注册 ActiveX 控件")
            << QStringLiteral("注册和反注册 ActiveX 控件\n"
                              "用 regsvr32 注册 OCX 或 DLL，加 /u 反注册，加 /s 不显示提示。")
            << QStringLiteral(
                   "ActiveX 控件在使用之前必须在系统中注册，注册信息写在 HKEY_CLASSES_ROOT 下。\n"
                   "\n"
                   "注册：regsvr32 C:\\Windows\\System\\MyGrid.ocx\n"
                   "反注册：regsvr32 /u C:\\Windows\\System\\MyGrid.ocx\n"
                   "加上 /s 参数就不弹出成功或失败的提示框，适合在安装程序里使用。\n"
                   "\n"
                   "regsvr32 做的事情其实就是载入文件，调用其中导出的 DllRegisterServer "
                   "函数（反注册时调用 DllUnregisterServer）。\n"
                   "如果提示找不到入口点，说明这个 DLL 不是自注册的 COM 组件。\n"
                   "在 Windows 2000 上注册需要管理员权限。\n"); // the file's last line end
    }

    void paneTexts()
    {
        QFETCH(bool, forum);
        QFETCH(int, entry);
        // A new window for each data row starts on page 1, so entry 0 needs no choice.
        WindowHarness h(QUILLMOOR_SAMPLE_ROOT);
        TfrmMain &w = *h.window;
        // The radio button comes before the choice because entry is an index into whichever list
        // is then showing.
        if (!forum)
            h.clickRadio(w.optHome);
        if (entry > 0)
            h.choose(entry);
        // The title is read from the list itself; the panes are compared only after row 0 is
        // clicked.
        QTEST(w.ListView1->rowTitle(0), "title");
        h.clickRow(0);
        QTEST(w.RichEdit1->toPlainText(), "upper");
        QTEST(w.RichEdit2->toPlainText(), "lower");
    }
};

QTEST_MAIN(SampleWalkTest)
#include "SampleWalkTest.moc"
