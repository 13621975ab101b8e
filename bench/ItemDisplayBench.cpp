// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Showing an item in the lower pane, plain and rich, at 1, 4 and 16 MB: the time grows with
// the size, never with its square; and 16 MB of right-to-left or combining rich text. A bare
// QTextEdit given the same plain text is the baseline. The extra resident memory of a 16 MB plain
// item is reported on its own. And the extents of all of a pane's text, which a screen reader may
// ask for.
#include "AccessibleClasses.h"
#include "Fonts.h"
#include "LayoutBounds.h"
#include "ProcessMemory.h"
#include "RichEditPane.h"
#include "TextForDisplay.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr std::size_t Megabyte = 1 << 20;

// Lines of Chinese and some Latin in GBK, CR LF at the end of each.
std::string plainItem(std::size_t size)
{
    std::string line;
    while (line.size() < 96)
        line += "\xd6\xd0\xce\xc4\xce\xc4\xb1\xbe text ";
    line += "\r\n";
    std::string item;
    item.reserve(size + line.size());
    while (item.size() < size)
        item += line;
    item.resize(size);
    return item;
}

// One paragraph of `piece` after `header`, the shape that once took the square of its length.
std::string richParagraph(std::string header, std::string_view piece, std::size_t size)
{
    std::string item = std::move(header);
    const std::size_t end = size - 1;
    while (item.size() < end)
        item += piece;
    item.resize(end);
    return item + "}";
}

enum Kind : std::int64_t
{
    Plain,
    Rich,
    RightToLeft, // Hebrew in code page 1255, a byte a letter
    Combining,   // each letter with a combining accent
};

std::string itemOf(std::int64_t kind, std::size_t size)
{
    switch (kind) {
    case Rich:
        return richParagraph(
            "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fcharset134 SimSun;}}\\f0 ",
            "\xd6\xd0\xce\xc4\xce\xc4\xb1\xbe text ", size);
    case RightToLeft:
        return richParagraph("{\\rtf1\\ansi\\ansicpg1255 ", "\xf9\xec\xe5\xed \xf2\xe5\xec\xed ",
                             size);
    case Combining:
        return richParagraph("{\\rtf1\\ansi\\uc0 ", "a\\u769 e\\u770 o\\u776  ", size);
    default:
        return plainItem(size);
    }
}

// The lower pane's place in the window.
template <typename Pane> void place(Pane &pane)
{
    pane.setGeometry(10, 275, 780, 318);
    pane.show();
}

void layOut(QTextEdit &pane)
{
    pane.document()->documentLayout()->documentSize();
    QApplication::processEvents();
}

void ShowItem(benchmark::State &state)
{
    const std::string item = itemOf(state.range(0), std::size_t(state.range(1)) * Megabyte);
    qm::RichEditPane pane(qm::Look::FlatPanel, nullptr);
    place(pane);
    for (auto _ : state) {
        pane.loadContent(item);
        layOut(pane);
        state.PauseTiming();
        pane.setPaneText(QString());
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(item.size()));
}

void BareTextEdit(benchmark::State &state)
{
    const QString text = qm::PaneText(plainItem(std::size_t(state.range(0)) * Megabyte));
    QTextEdit pane;
    pane.setReadOnly(true);
    pane.setFont(qm::PaneFont());
    place(pane);
    for (auto _ : state) {
        pane.setPlainText(text);
        layOut(pane);
        state.PauseTiming();
        pane.clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

double residentMegabytes()
{
    return double(qmtest::ResidentBytes("self")) / double(Megabyte);
}

void reportExtra(benchmark::State &state, double extra)
{
    state.counters["extra_MB"] = extra;
    state.counters["extra_per_file_MB"] = extra / double(state.range(0));
}

// Resident memory that showing the item adds, once, as counters beside the time. Run each
// in a process of its own: memory freed by earlier runs would hide what this one takes.
void ResidentMemoryOfPlainItem(benchmark::State &state)
{
    const std::string item = plainItem(std::size_t(state.range(0)) * Megabyte);
    double extra = 0;
    for (auto _ : state) {
        qm::RichEditPane pane(qm::Look::FlatPanel, nullptr);
        place(pane);
        QApplication::processEvents();
        const double before = residentMegabytes();
        pane.loadContent(item);
        layOut(pane);
        extra = residentMegabytes() - before;
    }
    reportExtra(state, extra);
}

// The same text handed to a bare QTextEdit ready decoded: what the toolkit itself keeps.
void ResidentMemoryOfBareTextEdit(benchmark::State &state)
{
    const std::string item = plainItem(std::size_t(state.range(0)) * Megabyte);
    const QString text = qm::PaneText(item).left(qm::MaxLayoutCharacters);
    double extra = 0;
    for (auto _ : state) {
        QTextEdit pane;
        pane.setReadOnly(true);
        pane.setFont(qm::PaneFont());
        place(pane);
        QApplication::processEvents();
        const double before = residentMegabytes();
        pane.setPlainText(text);
        layOut(pane);
        extra = residentMegabytes() - before;
    }
    reportExtra(state, extra);
}

// A screen reader's request for the extents of all of a pane's text, as the accessibility
// bridge answers it: the union of every character's place. A 16 MB item fills the pane to its
// bound of characters; the toolkit's own view of a bare QTextEdit is the baseline.
void uniteAllPlaces(benchmark::State &state, QWidget &pane)
{
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&pane)->textInterface();
    for (auto _ : state) {
        QRect all;
        for (int i = 0, n = text->characterCount(); i < n; ++i)
            all |= text->characterRect(i);
        benchmark::DoNotOptimize(all);
    }
    state.counters["characters"] = text->characterCount();
}

void AllTextExtents(benchmark::State &state)
{
    qm::InstallAccessibleClasses();
    qm::RichEditPane pane(qm::Look::FlatPanel, nullptr);
    place(pane);
    pane.loadContent(plainItem(16 * Megabyte));
    layOut(pane);
    uniteAllPlaces(state, pane);
}

void BareAllTextExtents(benchmark::State &state)
{
    QTextEdit pane;
    pane.setReadOnly(true);
    pane.setFont(qm::PaneFont());
    place(pane);
    pane.setPlainText(qm::PaneText(plainItem(16 * Megabyte)).left(qm::MaxLayoutCharacters));
    layOut(pane);
    uniteAllPlaces(state, pane);
}

} // namespace

BENCHMARK(AllTextExtents)->Unit(benchmark::kMillisecond);
BENCHMARK(BareAllTextExtents)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowItem)
    ->ArgsProduct({{Plain, Rich}, {1, 4, 16}})
    ->Args({RightToLeft, 16})
    ->Args({Combining, 16})
    ->ArgNames({"kind", "MB"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BareTextEdit)->Arg(1)->Arg(4)->Arg(16)->ArgName("MB")->Unit(benchmark::kMillisecond);
BENCHMARK(ResidentMemoryOfPlainItem)
    ->Arg(16)
    ->ArgName("MB")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ResidentMemoryOfBareTextEdit)
    ->Arg(16)
    ->ArgName("MB")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
