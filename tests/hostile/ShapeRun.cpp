// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShapeRun.h"

#include "LayoutBounds.h"
#include "ProcessMemory.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <unistd.h>

namespace qmtest {
namespace {

void say(std::string_view prefix, const QString &text = QString())
{
    const std::string line = std::string(prefix) + text.toStdString() + "\n";
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, line.data(), line.size());
}

// Lets pending events run, timers included, and paints the whole window.
void settle(QWidget &window)
{
    QTest::qWait(50);
    (void)window.grab();
}

void scrollToEnd(qm::RichEditPane &pane)
{
    QScrollBar *bar = pane.verticalScrollBar();
    bar->setValue(bar->maximum());
}

qreal laidOutHeight(qm::RichEditPane &pane)
{
    return pane.document()->documentLayout()->documentSize().height();
}

QString start(const QString &text)
{
    return text.left(40).replace(u'\n', QStringLiteral("\\n"));
}

QString whatIsShown(WindowHarness &h)
{
    return QStringLiteral("%1 rows, first \"%2\"; upper pane \"%3\"; lower pane \"%4\"")
        .arg(h.window->ListView1->rowCount())
        .arg(h.rowTitles().value(0).left(40), start(h.window->RichEdit1->toPlainText()),
             start(h.window->RichEdit2->toPlainText()));
}

// A figure of characters or rows, short.
QString count(qsizetype n)
{
    if (n < 10000)
        return QString::number(n);
    if (n < 1000000)
        return QStringLiteral("%1k").arg(n / 1000);
    return QStringLiteral("%1M").arg(double(n) / 1e6, 0, 'f', 1);
}

QString paneSeen(qm::RichEditPane &pane)
{
    const QString text = pane.toPlainText();
    if (text.isEmpty())
        return QStringLiteral("empty");
    QString seen = QStringLiteral("\"%1\"").arg(start(text).left(12));
    if (text.size() > 12)
        seen += QStringLiteral("... ") + count(text.size()) + QStringLiteral(" chars");
    if (const qsizetype pictures = text.count(QChar::ObjectReplacementCharacter))
        seen += QStringLiteral(", %1 pictures").arg(count(pictures));
    if (text.endsWith(qm::CutMark()))
        seen += QStringLiteral(", cut mark");
    return seen;
}

// The message boxes, the list and the panes, in one line; the collection's folder as "…".
QString whatTheUserSees(WindowHarness &h, const QStringList &boxes,
                        const std::filesystem::path &root)
{
    QStringList seen;
    for (QString box : boxes)
        seen.append(QLatin1Char('"') +
                    box.replace(QString::fromStdString(root.string()), QStringLiteral("…"))
                        .replace(u'\n', u' ') +
                    QLatin1Char('"'));
    seen.append(count(h.window->ListView1->rowCount()) + QStringLiteral(" rows"));
    seen.append(QStringLiteral("upper ") + paneSeen(*h.window->RichEdit1));
    seen.append(QStringLiteral("lower ") + paneSeen(*h.window->RichEdit2));
    return seen.join(QStringLiteral("; "));
}

// The longest time the event loop did not turn, as the user would wait for the window.
class Freezes
{
public:
    Freezes()
    {
        tick_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick_, &QTimer::timeout,
                         [this] { longest_ = std::max(longest_, since_.restart()); });
        since_.start();
        tick_.start(TickMilliseconds);
    }
    qint64 longestMilliseconds() const { return std::max(longest_, since_.elapsed()); }

private:
    static constexpr int TickMilliseconds = 10;
    QTimer tick_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

} // namespace

int RunShape(const Shape &shape, const std::filesystem::path &root)
{
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] { say(ShapeLine::Answer); });
    answer.start(1000);
    QStringList failures;
    const auto fail = [&](const QString &text) {
        failures.append(text);
        say(ShapeLine::Fail, text);
    };

    say(ShapeLine::Step, QStringLiteral("open the window"));
    QElapsedTimer clock;
    clock.start();
    std::optional<Freezes> freezes(std::in_place);
    WindowHarness h(root.string());
    h.window->show();
    settle(*h.window);
    say(ShapeLine::Step, QStringLiteral("act"));
    shape.act(h);
    say(ShapeLine::Step, QStringLiteral("draw"));
    settle(*h.window);
    for (qm::RichEditPane *pane : {h.window->RichEdit1, h.window->RichEdit2})
        scrollToEnd(*pane);
    settle(*h.window);
    say(ShapeLine::ShownMs, QString::number(clock.elapsed()));
    say(ShapeLine::FreezeMs, QString::number(freezes->longestMilliseconds()));
    freezes.reset();

    say(ShapeLine::Step, QStringLiteral("check"));
    const QStringList shown = h.messages.take();
    say(ShapeLine::Seen, whatTheUserSees(h, shown, root));
    if (const QString expected = shape.messages(shown, root); !expected.isEmpty())
        fail(QStringLiteral("message boxes [%1], expected %2")
                 .arg(shown.join(QStringLiteral(" | ")).left(300), expected));
    if (!shape.check(h))
        fail(QStringLiteral("the window shows ") + whatIsShown(h));
    for (qm::RichEditPane *pane : {h.window->RichEdit1, h.window->RichEdit2})
        if (const qreal height = laidOutHeight(*pane); height > qm::ToolkitLayoutHeight)
            fail(QStringLiteral("a pane laid out %1 px tall").arg(height, 0, 'f', 0));
    say(ShapeLine::Step, QStringLiteral("keep working"));
    if (!KeepsWorking(h))
        fail(QStringLiteral("afterwards page 2 does not work: ") + whatIsShown(h) +
             QStringLiteral("; boxes [%1]").arg(h.messages.shown.join(QStringLiteral(" | "))));
    say(ShapeLine::PeakKb, QString::number(PeakResidentBytes("self") / 1024));
    return failures.isEmpty() ? 0 : 1;
}

} // namespace qmtest
