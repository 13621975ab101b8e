// Showing an item in the lower pane, plain and rich, at 1, 4 and 16 MB: the time grows with
// the size, never with its square. A bare QTextEdit given the same plain text is the
// baseline. The extra resident memory of a 16 MB plain item is reported on its own.
#include "Fonts.h"
#include "RichEditPane.h"
#include "TextForDisplay.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <string>
#include <unistd.h>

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

// One paragraph of GBK text, the shape that once took the square of its length.
std::string richParagraph(std::size_t size)
{
    std::string item =
        "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fcharset134 SimSun;}}\\f0 ";
    const std::size_t end = size - 1;
    while (item.size() < end)
        item += "\xd6\xd0\xce\xc4\xce\xc4\xb1\xbe text ";
    item.resize(end);
    return item + "}";
}

std::string itemOf(bool rich, std::size_t size)
{
    return rich ? richParagraph(size) : plainItem(size);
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
    const bool rich = state.range(0) != 0;
    const std::string item = itemOf(rich, std::size_t(state.range(1)) * Megabyte);
    qm::RichEditPane pane(qm::FlatFrame::outerOnly(), nullptr);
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
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / double(Megabyte);
}

// Resident memory that showing the item adds, once, as counters beside the time.
void ResidentMemoryOfPlainItem(benchmark::State &state)
{
    const std::size_t size = std::size_t(state.range(0)) * Megabyte;
    double extra = 0;
    for (auto _ : state) {
        std::string item = plainItem(size);
        qm::RichEditPane pane(qm::FlatFrame::outerOnly(), nullptr);
        place(pane);
        QApplication::processEvents();
        const double before = residentMegabytes();
        pane.loadContent(item);
        layOut(pane);
        extra = residentMegabytes() - before;
    }
    state.counters["extra_MB"] = extra;
    state.counters["extra_per_file_MB"] = extra / double(state.range(0));
}

} // namespace

BENCHMARK(ShowItem)
    ->ArgsProduct({{0, 1}, {1, 4, 16}})
    ->ArgNames({"rich", "MB"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BareTextEdit)->Arg(1)->Arg(4)->Arg(16)->ArgName("MB")->Unit(benchmark::kMillisecond);
BENCHMARK(ResidentMemoryOfPlainItem)
    ->Arg(16)
    ->ArgName("MB")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qm::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
