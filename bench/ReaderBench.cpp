// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each reader against a plain scan of the same file for its line ends, at the sizes the
// collection holds and at ten times those; message pages also past 30 MB, where the cost
// per MB should stay that of a 1 MB page.
#include "CategoryIndexReader.h"
#include "CollectionFixture.h"
#include "CollectionLayout.h"
#include "ForumIndexReader.h"
#include "MessageReader.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <map>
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

qm::CollectionPath collectionPath(const qm::Bytes &rest)
{
    return {fixture().tree.dataRoot(), rest};
}

void write(const qm::CollectionPath &file, const std::string &content)
{
    fixture().tree.write(qm::layout::RelativeUtf8(file.rest), content);
}

// Ten copies of an index file are a file of the same format with ten times the records.
std::string tenTimes(const std::string &content)
{
    std::string text;
    for (int copy = 0; copy < 10; ++copy)
        text += content;
    return text;
}

// The fixture's message page with its body lines repeated to about `megabytes` MB.
std::string messagePage(std::size_t megabytes)
{
    const std::string &page = fixture().messagePage;
    const std::size_t bodyBegin = page.find(":<p>\r\n") + 6;
    const std::size_t bodyEnd = page.find("<hr");
    const std::string body = page.substr(bodyBegin, bodyEnd - bodyBegin);
    std::string text = page.substr(0, bodyBegin);
    text.reserve(megabytes * body.size() + page.size());
    for (std::size_t copy = 0; copy < megabytes; ++copy)
        text += body;
    return text + page.substr(bodyEnd);
}

// Files beside the fixture's, written once.
struct LargeFiles
{
    LargeFiles()
    {
        forumPage = tenTimes(fixture().forumPage);
        categoryIndex = tenTimes(fixture().categoryIndex);
        write(forumPagePath, forumPage);
        write(categoryIndexPath, categoryIndex);
    }
    std::string forumPage;
    std::string categoryIndex;
    // A page whose titles are the link text, as the fixture's.
    const qm::CollectionPath forumPagePath = collectionPath(qm::layout::ForumPage(16));
    const qm::CollectionPath categoryIndexPath = collectionPath(qm::layout::CategoryIndex("c10"));
};

const LargeFiles &large()
{
    static const LargeFiles files;
    return files;
}

// The message page of about `megabytes` MB, written on first use; its size.
std::size_t messageFile(std::size_t megabytes)
{
    static std::map<std::size_t, std::size_t> written;
    if (!written.count(megabytes)) {
        const std::string page = megabytes == 1 ? fixture().messagePage : messagePage(megabytes);
        write(collectionPath(qm::layout::MessagePage(std::to_string(megabytes))), page);
        written[megabytes] = page.size();
    }
    return written[megabytes];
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

void bytesProcessed(benchmark::State &state, std::size_t size)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}

void forumPageScan(benchmark::State &state, const qm::CollectionPath &file, std::size_t size)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(scanLineEnds(path(file)));
    bytesProcessed(state, size);
}

void forumPageRead(benchmark::State &state, const qm::CollectionPath &page, std::size_t size)
{
    auto global = std::make_unique<qm::Global>();
    for (auto _ : state)
        qm::ReadIndex2(*global, page);
    if (global->ForumTopicCount != 1200)
        state.SkipWithError("the page should list 1200 topics");
    bytesProcessed(state, size);
}

void ForumPageScan(benchmark::State &state)
{
    forumPageScan(state, fixture().forumPagePath, fixture().forumPage.size());
}
void ForumPageRead(benchmark::State &state)
{
    forumPageRead(state, fixture().forumPagePath, fixture().forumPage.size());
}
void ForumPage10xScan(benchmark::State &state)
{
    forumPageScan(state, large().forumPagePath, large().forumPage.size());
}
void ForumPage10xRead(benchmark::State &state)
{
    forumPageRead(state, large().forumPagePath, large().forumPage.size());
}

void categoryIndexScan(benchmark::State &state, const qm::CollectionPath &file, std::size_t size)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(scanLineEnds(path(file)));
    bytesProcessed(state, size);
}

void categoryIndexRead(benchmark::State &state, const qm::CollectionPath &index, std::size_t size)
{
    auto global = std::make_unique<qm::Global>();
    for (auto _ : state)
        qm::ReadIndex1(*global, index);
    if (global->CategoryItemCount != 230)
        state.SkipWithError("the index should give 230 items");
    bytesProcessed(state, size);
}

void CategoryIndexScan(benchmark::State &state)
{
    categoryIndexScan(state, fixture().categoryIndexPath, fixture().categoryIndex.size());
}
void CategoryIndexRead(benchmark::State &state)
{
    categoryIndexRead(state, fixture().categoryIndexPath, fixture().categoryIndex.size());
}
void CategoryIndex10xScan(benchmark::State &state)
{
    categoryIndexScan(state, large().categoryIndexPath, large().categoryIndex.size());
}
void CategoryIndex10xRead(benchmark::State &state)
{
    categoryIndexRead(state, large().categoryIndexPath, large().categoryIndex.size());
}

// The argument is the page's size in MB.
void MessagePageScan(benchmark::State &state)
{
    const auto megabytes = std::size_t(state.range(0));
    const std::size_t size = messageFile(megabytes);
    const std::string file =
        path(collectionPath(qm::layout::MessagePage(std::to_string(megabytes))));
    for (auto _ : state)
        benchmark::DoNotOptimize(scanLineEnds(file));
    bytesProcessed(state, size);
}

void MessagePageRead(benchmark::State &state)
{
    const auto megabytes = std::size_t(state.range(0));
    const std::size_t size = messageFile(megabytes);
    const qm::Bytes root = fixture().tree.dataRoot();
    const qm::Bytes id = std::to_string(megabytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::ShowInfoText(root, id));
    bytesProcessed(state, size);
}

} // namespace

BENCHMARK(ForumPageScan);
BENCHMARK(ForumPageRead);
BENCHMARK(ForumPage10xScan);
BENCHMARK(ForumPage10xRead);
BENCHMARK(CategoryIndexScan);
BENCHMARK(CategoryIndexRead);
BENCHMARK(CategoryIndex10xScan);
BENCHMARK(CategoryIndex10xRead);
BENCHMARK(MessagePageScan)->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(MessagePageRead)->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
