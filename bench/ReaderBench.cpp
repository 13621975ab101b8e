// Each reader against a plain scan of the same file for its line ends.
#include "CategoryIndexReader.h"
#include "CollectionFixture.h"
#include "CollectionLayout.h"
#include "ForumIndexReader.h"
#include "MessageReader.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

const qmbench::CollectionFixture &fixture()
{
    static const qmbench::CollectionFixture f;
    return f;
}

std::string path(const qm::CollectionPath &file)
{
    return (fixture().tree.root() / qm::layout::RelativeUtf8(file.rest)).string();
}

// Reads the file through a buffer and finds each LF: the least any line reader must do.
std::size_t scanLineEnds(const std::string &file)
{
    const int fd = open(file.c_str(), O_RDONLY);
    char buffer[64 * 1024];
    std::size_t lines = 0;
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        for (const char *p = buffer, *end = buffer + n;
             (p = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)))); ++p)
            ++lines;
    }
    close(fd);
    return lines;
}

void bytesProcessed(benchmark::State &state, const std::string &content)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(content.size()));
}

void ForumPageScan(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(scanLineEnds(path(fixture().forumPagePath)));
    bytesProcessed(state, fixture().forumPage);
}

void ForumPageRead(benchmark::State &state)
{
    auto global = std::make_unique<qm::Global>();
    const qm::CollectionPath page = fixture().forumPagePath;
    for (auto _ : state)
        qm::ReadIndex2(*global, page);
    if (global->ForumTopicCount != 1200)
        state.SkipWithError("the page should list 1200 topics");
    bytesProcessed(state, fixture().forumPage);
}

void CategoryIndexScan(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(scanLineEnds(path(fixture().categoryIndexPath)));
    bytesProcessed(state, fixture().categoryIndex);
}

void CategoryIndexRead(benchmark::State &state)
{
    auto global = std::make_unique<qm::Global>();
    const qm::CollectionPath index = fixture().categoryIndexPath;
    for (auto _ : state)
        qm::ReadIndex1(*global, index);
    if (global->CategoryItemCount != 230)
        state.SkipWithError("the index should give 230 items");
    bytesProcessed(state, fixture().categoryIndex);
}

void MessagePageScan(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(scanLineEnds(path(fixture().messagePagePath)));
    bytesProcessed(state, fixture().messagePage);
}

void MessagePageRead(benchmark::State &state)
{
    const qm::Bytes root = fixture().tree.dataRoot();
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::ShowInfoText(root, qmbench::CollectionFixture::MessageId));
    bytesProcessed(state, fixture().messagePage);
}

} // namespace

BENCHMARK(ForumPageScan);
BENCHMARK(ForumPageRead);
BENCHMARK(CategoryIndexScan);
BENCHMARK(CategoryIndexRead);
BENCHMARK(MessagePageScan);
BENCHMARK(MessagePageRead);
BENCHMARK_MAIN();
