// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassicStyle.h"
#include "Fonts.h"
#include "LayoutBounds.h"
#include "MessageSink.h"
#include "PageComboBox.h"
#include "RichEditPane.h"
#include "SourceCaptions.h"
#include "SourceRadioButton.h"
#include "TopicList.h"
#include "TopicListModel.h"
#include "WindowFigures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPainterPath>
#include <QRawFont>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <utility>

using namespace qm;

namespace {

// Two radio buttons on one parent, the second selected, as on the window.
struct RadioPair
{
    // Declared first, so it exists when the buttons are built on it and is destroyed last, after
    // the spies; it then deletes both buttons, which is why they are plain pointers.
    QWidget parent;
    SourceRadioButton *home = new SourceRadioButton(QStringLiteral("大陆"), &parent);
    SourceRadioButton *hk = new SourceRadioButton(QStringLiteral("港台"), &parent);
    // The spies are connected before the constructor's body runs, so a signal wrongly raised by
    // its setCheckedFromCode call would already be counted in the tests.
    QSignalSpy homeClicks{home, &SourceRadioButton::userClicked};
    QSignalSpy hkClicks{hk, &SourceRadioButton::userClicked};

    RadioPair()
    {
        home->setGeometry(0, 0, 60, 20);
        hk->setGeometry(70, 0, 60, 20);
        hk->setCheckedFromCode(true);
    }
    static void click(SourceRadioButton *b)
    {
        // The point is in the button's own coordinates: 8 pixels from the left and half way down
        // the 20 pixel height set above, so it has to stay inside that geometry.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, 10));
    }
};

} // namespace

// Each test builds its own widgets and spies, so the tests depend on nothing from one another;
// what they share is the style installed once for the application. Signals are counted as running
// totals within a test, so a step added in the middle shifts the counts expected after it.
class WidgetBehaviourTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot once, before the first test, so every widget and font below is made
    // with the style in place.
    void initTestCase() { ClassicStyle::Install(); }

    // The layout's Chinese font names resolve to installed fonts that have every character,
    // and the window's fonts are drawn in those.
    void chineseTextNeverFallsBackToBoxes()
    {
        const QString text = QStringLiteral("大陆港台第页全选复制退出初始化错误问题标题详情专家解答"
                                            "标准控件窗体与菜单数据库图形图象");
        const QString song = QStringLiteral("宋体");
        const std::pair<QFont, QString> fonts[] = {{PaneFont(), song}, {ComboFont(), song}};
        for (const auto &[font, layoutName] : fonts) {
            const QFontMetrics metrics(font);
            for (const QChar c : text)
                QVERIFY2(metrics.inFont(c), qPrintable(QFontInfo(font).family() + u' ' + c));
            // QFontInfo gives the family that was matched, while QFont keeps the one asked for.
            // The layout's name must therefore have been replaced, and the window's font must end
            // at the same family as that name does.
            const QString mapped = QFontInfo(QFont(layoutName)).family();
            QVERIFY(mapped != layoutName);
            QCOMPARE(QFontInfo(font).family(), mapped);
        }
    }

    // The radio captions come from a face of their own, cut from the 隶书 mapping's font: every
    // glyph of a caption is drawn from it, in the outline that font has for the character.
    void radioCaptionsAreDrawnInTheKaiShapes()
    {
        QFont kai(QFontInfo(QFont(QStringLiteral("隶书"))).family());
        // Outlines and advances grow with the size, so the two fonts can be compared only at the
        // same pixel size.
        kai.setPixelSize(RadioFont().pixelSize());
        const QRawFont whole = QRawFont::fromFont(kai);
        for (const QString &caption : {SourceCaptions::Category, SourceCaptions::Forum}) {
            // Laying the text out gives the glyphs and faces that drawing would use, without a
            // widget. The line gets no width, so the caption is not wrapped.
            QTextLayout layout(caption, RadioFont());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            // A glyph run holds glyphs of one font, so a character taken from a fallback font
            // would split the caption into more runs.
            QCOMPARE(runs.size(), 1);
            const QRawFont drawn = runs.first().rawFont();
            QVERIFY2(drawn.familyName() != whole.familyName(), qPrintable(drawn.familyName()));
            const QList<quint32> glyphs = runs.first().glyphIndexes();
            // Glyph indexes count within one font, so the same character can have different ones
            // in the two faces. They are used only to look up each face's outline and advance,
            // which are what is compared.
            const QList<quint32> wholeGlyphs = whole.glyphIndexesForString(caption);
            QCOMPARE(glyphs.size(), caption.size());
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                // Index 0 is the glyph for a missing character.
                QVERIFY2(glyphs[i] != 0, qPrintable(caption));
                QCOMPARE(drawn.pathForGlyph(glyphs[i]), whole.pathForGlyph(wholeGlyphs[i]));
                QCOMPARE(drawn.advancesForGlyphIndexes({glyphs[i]}),
                         whole.advancesForGlyphIndexes({wholeGlyphs[i]}));
            }
        }
    }

    // Menus, boxes and hints draw their whole text, Latin and Chinese, in the window's Song
    // mapping at the classic system font's size, as the classic Chinese desktop does.
    void menusAndBoxesUseTheSongMapping()
    {
        const QString song = QFontInfo(PaneFont()).family().toLower();
        // These are class names, for which the application can hold separate fonts. QTipLabel is
        // Qt's internal hint window, so it can be named only by a string.
        for (const char *widget : {"QMenu", "QMessageBox", "QTipLabel"}) {
            QTextLayout layout(QStringLiteral("全选 Ctrl+A"), QApplication::font(widget));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            QVERIFY(!runs.isEmpty());
            // Latin and Chinese may come out as separate runs, so each one is checked and their
            // number is left open.
            for (const QGlyphRun &run : runs) {
                QCOMPARE(run.rawFont().familyName().toLower(), song);
                QCOMPARE(int(run.rawFont().pixelSize()), PopupFont().pixelSize());
            }
        }
    }

    // Whatever the path, the error box fits on the screen.
    void messageBoxesFitOnTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        const QString start =
            QStringLiteral("Cannot open file /home/user/quillmoor/doc/new/标准控件/");
        QTest::newRow("a short path") << start + QStringLiteral("标题.txt.");
        // The long rows differ in where a line could break: a million letters hold no separator,
        // while a hundred thousand folders of "ab/" add 300,000 characters with a slash in every
        // third place.
        QTest::newRow("a name of a million letters")
            << start + QString(1000000, u'A') + QStringLiteral(".txt.");
        QTest::newRow("a hundred thousand folders")
            << start + QStringLiteral("ab/").repeated(100000) + QStringLiteral("x.txt.");
        QTest::newRow("a name of a million Chinese characters")
            << start + QStringLiteral("标").repeated(1000000) + QStringLiteral(".txt.");
    }

    void messageBoxesFitOnTheScreen()
    {
        QFETCH(QString, text);
        QSize shown;
        // Set before showError is called, because the box can be measured and closed only from the
        // event loop that runs while it is open. Closing it lets showError return.
        QTimer::singleShot(0, [&shown] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            // The frame's size counts the title bar and borders too, which must also fit in the
            // screen's available area.
            shown = box->frameGeometry().size();
            box->close();
        });
        MessageBoxSink().showError(text);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A size that was never set is -1 x -1 and would pass both comparisons, so emptiness is
        // ruled out first.
        QVERIFY2(!shown.isEmpty() && shown.width() <= screen.width() &&
                     shown.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    }

    // A title is shown up to a screen's worth of characters, never cut inside one.
    void longTitlesAreCut()
    {
        const auto text = [](const Bytes &title) {
            TopicListModel model;
            model.setTitles({title});
            return model.index(0, 1).data().toString();
        };
        // Reserving the whole length first matters for the largest case: 25 << 20 repeats of two
        // bytes are 52,428,800 bytes.
        const auto repeat = [](const Bytes &unit, std::size_t times) {
            Bytes out;
            out.reserve(unit.size() * times);
            for (std::size_t i = 0; i < times; ++i)
                out += unit;
            return out;
        };
        const qsizetype max = TopicListModel::MaxTitleChars;
        // The limit counts characters, not bytes: 5000 single bytes and 3000 pairs both end at
        // `max` characters. These lengths must stay above the limit, or the expected text would be
        // longer than the title. In the last case the leading "a" puts every pair at an odd
        // offset, and it counts as one of the `max` characters shown.
        const struct
        {
            const char *name;
            Bytes title;
            QString shown;
        } cases[] = {
            {"short", "abc", QStringLiteral("abc")},
            {"exactly the limit", Bytes(std::size_t(max), 'x'), QString(max, u'x')},
            {"one-byte characters", Bytes(5000, 'x'), QString(max, u'x')},
            {"two-byte characters", repeat("\xD6\xD0", 3000), QString(max, u'中')},
            // The bytes kept end inside a character: it must not show as a broken one.
            {"50 MB, odd start", "a" + repeat("\xB0\xA1", 25 << 20),
             u'a' + QString(max - 1, u'啊')},
        };
        for (const auto &c : cases)
            QVERIFY2(text(c.title) == c.shown, c.name);
    }

    void radioButtonsReportOnlyChangesByTheUser()
    {
        RadioPair r;
        // The button is already selected, so this covers a repeated call as well as the one in the
        // constructor.
        r.hk->setCheckedFromCode(true);
        QCOMPARE(r.hkClicks.count(), 0);

        RadioPair::click(r.hk);
        QCOMPARE(r.hkClicks.count(), 0);
        QVERIFY(r.hk->isChecked());

        // One click changes both buttons, but only the one clicked reports it; the other loses its
        // selection silently.
        RadioPair::click(r.home);
        QVERIFY(r.home->isChecked() && !r.hk->isChecked());
        QCOMPARE(r.homeClicks.count(), 1);
        QCOMPARE(r.hkClicks.count(), 0);

        r.hk->setCheckedFromCode(true);
        QVERIFY(r.hk->isChecked() && !r.home->isChecked());
        QCOMPARE(r.hkClicks.count(), 0);

        // The space key selects like a click.
        r.home->setFocus();
        // The selection went back to the other button from code just before, so this is a real
        // change and the count goes from 1 to 2.
        QTest::keyClick(r.home, Qt::Key_Space);
        QCOMPARE(r.homeClicks.count(), 2);
    }

    // Tab and Shift+Tab stop at the selected radio button only, and after a click on the other
    // at that one only.
    void onlyTheSelectedRadioButtonIsATabStop()
    {
        RadioPair r;
        auto *before = new QLineEdit(&r.parent);
        auto *after = new QLineEdit(&r.parent);
        before->setGeometry(0, 30, 60, 20);
        after->setGeometry(70, 30, 60, 20);
        // The radio buttons were created before the edits, so the order is set explicitly: before,
        // home, hk, after. With an edit on either side, a stop at the unselected button would show
        // in both directions.
        QWidget::setTabOrder(before, r.home);
        QWidget::setTabOrder(r.home, r.hk);
        QWidget::setTabOrder(r.hk, after);
        r.parent.show();
        // Without an active window QApplication::focusWidget() would return null.
        QVERIFY(QTest::qWaitForWindowActive(&r.parent));
        // Puts the focus on `from`, presses the key and returns where the focus went. Qt reports
        // Shift+Tab as a key of its own, Key_Backtab.
        const auto tab = [](QWidget *from, Qt::KeyboardModifiers modifiers = {}) {
            from->setFocus();
            QTest::keyClick(from, modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
            return QApplication::focusWidget();
        };
        // The second button is selected already, so the first round tests the starting state and
        // the second a selection moved by a click. In the first, Tab from `before` must skip
        // `home` and reach `hk`.
        for (SourceRadioButton *selected : {r.hk, r.home}) {
            RadioPair::click(selected);
            QCOMPARE(tab(before), selected);
            QCOMPARE(tab(selected), after);
            QCOMPARE(tab(after, Qt::ShiftModifier), selected);
            QCOMPARE(tab(selected, Qt::ShiftModifier), before);
        }
    }

    void dropDownListRaisesChangesByTheUserOnce()
    {
        PageComboBox combo(nullptr);
        QSignalSpy changes(&combo, &PageComboBox::userChanged);
        // The literal is split because a \x escape takes in every hex digit that follows: unsplit,
        // the 1 would become part of \xDA.
        combo.addEntry("\xB5\xDA"
                       "1\xD2\xB3"); // 第1页
        combo.addEntry("two");
        combo.addEntry("three");
        // A plain QComboBox makes the first entry added to an empty list current; this one must
        // stay without a selection.
        QCOMPARE(combo.itemIndex(), -1);
        QCOMPARE(combo.text(), Bytes());
        combo.selectFromCode(0);
        // text() gives back the entry's bytes as they were added, while currentText() is the
        // decoded text on display.
        QCOMPARE(combo.text(), Bytes("\xB5\xDA"
                                     "1\xD2\xB3"));
        QCOMPARE(combo.currentText(), QStringLiteral("第1页"));
        QCOMPARE(changes.count(), 0);

        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(combo.text(), Bytes("two"));

        combo.showPopup();
        // This only moves the highlight in the open list; the Return key makes the choice, and the
        // two together must count as one change.
        combo.view()->setCurrentIndex(combo.model()->index(2, 0));
        QTest::keyClick(combo.view(), Qt::Key_Return);
        QCOMPARE(changes.count(), 2);

        combo.showPopup(); // choosing the entry already selected changes nothing
        combo.view()->setCurrentIndex(combo.model()->index(2, 0));
        QTest::keyClick(combo.view(), Qt::Key_Return);
        QCOMPARE(changes.count(), 2);

        combo.clearEntries();
        combo.addEntry("again");
        QCOMPARE(changes.count(), 2);
        // Nothing can be typed into it: only its entries are chosen.
        combo.setFocus();
        const QString shown = combo.currentText();
        QTest::keyClicks(&combo, QStringLiteral("zz"));
        QCOMPARE(combo.currentText(), shown);
        QCOMPARE(changes.count(), 2);

        // Entries rebuilt from code select nothing, also once the list is opened, and
        // entries added without a clear go after the others.
        QCOMPARE(combo.itemIndex(), -1);
        QCOMPARE(combo.text(), Bytes());
        combo.showPopup();
        combo.hidePopup();
        QCOMPARE(combo.itemIndex(), -1);
        QCOMPARE(combo.count(), 1);
        combo.addEntry("more");
        // Index 1 is the new entry, because "again" kept its place at 0.
        combo.selectFromCode(1);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.text(), Bytes("more"));
        QCOMPARE(changes.count(), 2);
    }

    void longParagraphsAreShownAsSeveral()
    {
        RichEditPane pane(Look::FlatPanel, nullptr);
        const QString line(MaxLayoutParagraph * 2 + 5, u'x');
        pane.setPaneText(QStringLiteral("head\n") + line);
        // The long line is cut into pieces of MaxLayoutParagraph, MaxLayoutParagraph and 5
        // characters, which with "head" make 4 blocks.
        QCOMPARE(pane.document()->blockCount(), 4);
        // Cutting adds line ends only, so with those removed the text must be complete.
        QCOMPARE(pane.toPlainText().remove(u'\n'), QStringLiteral("head") + line);

        // Ten characters over the total limit: the text is cut at MaxLayoutCharacters and the mark
        // follows in a paragraph of its own.
        pane.setPaneText(QString(MaxLayoutCharacters + 10, u'y'));
        QVERIFY(pane.toPlainText().endsWith(u'\n' + CutMark()));
        QCOMPARE(pane.toPlainText().remove(u'\n').size(), MaxLayoutCharacters + CutMark().size());

        // A character outside the basic plane is never cut in two.
        QString pairs;
        // Each of these characters takes two UTF-16 units, 0xD83D and 0xDCDA, so the text is twice
        // a paragraph's limit and has to be split. A block starting with 0xDCDA would mean a cut
        // between the two.
        for (int i = 0; i < MaxLayoutParagraph; ++i)
            pairs += QStringLiteral("\U0001F4DA");
        pane.setPaneText(pairs);
        for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next())
            QVERIFY(!b.text().startsWith(QChar(0xDCDA)));
        QCOMPARE(pane.toPlainText().remove(u'\n'), pairs);
    }

    // A selection is drawn only in the control that has the keyboard focus.
    void selectionShownOnlyWithTheFocus()
    {
        QWidget window;
        auto *pane = new RichEditPane(Look::FlatPanel, &window);
        auto *list = new TopicList(&window);
        auto *other = new QLineEdit(&window);
        pane->setGeometry(0, 0, 200, 100);
        list->setGeometry(0, 110, 200, 100);
        other->setGeometry(0, 220, 200, 20);
        pane->setPaneText(QStringLiteral("选中的文字 selected text"));
        pane->selectAll();
        // The list shows nothing without columns, so they are needed for a selected row to be
        // drawn at all.
        list->addColumn(64);
        list->addColumn(120);
        list->showTitles({"\xD2\xBB\xD0\xD0", "two"}); // 一行
        list->setCurrentIndex(list->model()->index(0, 0));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        const QColor highlight = window.palette().color(QPalette::Active, QPalette::Highlight);
        // Counts the pixels that have exactly the highlight colour of an active window. Callers
        // pass the viewports, which leaves frames and scroll bars out of the count.
        const auto highlighted = [&](QWidget *w) {
            const QImage image = w->grab().toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y) == highlight;
            return count;
        };
        // Both selections exist by now; with the focus on a third control, neither may be drawn.
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(highlighted(pane->viewport()), 0);
        QCOMPARE(highlighted(list->viewport()), 0);
        pane->setFocus();
        QTRY_VERIFY(highlighted(pane->viewport()) > 0);
        list->setFocus();
        QTRY_VERIFY(highlighted(list->viewport()) > 0);
        // No wait is needed here: the list is already drawn with the focus, so the pane has lost
        // it.
        QCOMPARE(highlighted(pane->viewport()), 0);
    }

    void topicListRowsAndSelection()
    {
        TopicList list(nullptr);
        list.resize(qm::figures::TopicList.size());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy clicks(&list, &TopicList::clicked);
        list.showTitles({"one", "two"});
        // Rows are counted from the titles, even while there is no column to show them in.
        QCOMPARE(list.rowCount(), 2);
        QCOMPARE(list.selectedRow(), -1);
        QCOMPARE(clicks.count(), 0);
        // No columns yet: nothing can be seen or hit.
        QVERIFY(!list.indexAt(QPoint(10, 5)).isValid());
        list.addColumn(64);
        list.addColumn(343);
        list.addColumn(99); // there are only two
        QCOMPARE(list.columnsAdded(), 2);
        // Item views may put off their layout, so the same point that missed before is tried until
        // it hits the first column, 64 pixels wide.
        QTRY_VERIFY(list.indexAt(QPoint(10, 5)).isValid());
        list.clearRows();
        QCOMPARE(list.rowCount(), 0);
        QCOMPARE(clicks.count(), 0);
    }
};

// Makes a main() with a QApplication, which widgets need. The .moc include below has to stay, as
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(WidgetBehaviourTest)
#include "WidgetBehaviourTest.moc"
