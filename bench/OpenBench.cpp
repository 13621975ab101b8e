// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a collection file, with the path converted and the file opened beneath its
// collection folder, against a bare open of the same file by its native name; and a chosen
// row's two pages in a big folder named in the other letter case.
#include "CollectionFixture.h"
#include "CollectionLayout.h"
#include "FileAccess.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const qmbench::CollectionFixture &fixture()
{
    static const qmbench::CollectionFixture f;
    return f;
}

void CollectionOpen(benchmark::State &state)
{
    const qm::CollectionPath &page = fixture().messagePagePath;
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::OpenForReading(page).get());
}

// The same page named in upper case, as a collection copied from a system that ignores
// letter case may name it: every folder and the file are looked up in their listings.
void CollectionOpenIgnoringCase(benchmark::State &state)
{
    qm::CollectionPath page = fixture().messagePagePath;
    for (char &c : page.rest)
        c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::OpenForReading(page).get());
}

// What any reader must do: open, learn that it is a regular file, close.
void bareOpen(const std::string &native)
{
    const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st
    {
    };
    benchmark::DoNotOptimize(fstat(fd, &st));
    close(fd);
}

void BareOpen(benchmark::State &state)
{
    const std::string native =
        (fixture().tree.root() / qm::layout::RelativeUtf8(fixture().messagePagePath.rest)).string();
    for (auto _ : state)
        bareOpen(native);
}

// 300,000 message pages named *.HTML, as a collection copied from a system that ignores
// letter case may name them, in a folder last changed an hour ago, as an installed one is.
struct BigFolder
{
    static constexpr int Pages = 300000;
    static constexpr int Rows = 500; // each a question and its reply
    BigFolder()
    {
        const std::filesystem::path messages = tree.mkdir("doc/messages");
        for (int i = 0; i < Pages; ++i)
            close(open((messages / (std::to_string(i) + ".HTML")).c_str(),
                       O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
        const timespec hourAgo{time(nullptr) - 3600, 0};
        const timespec times[2] = {hourAgo, hourAgo};
        utimensat(AT_FDCWD, messages.c_str(), times, 0);
        for (int page = 0; page < 2 * Rows; ++page) {
            const std::string id = std::to_string(page * (Pages / (2 * Rows)));
            named.push_back({tree.dataRoot(), qm::layout::MessagePage(id)});
            native.push_back((messages / (id + ".HTML")).string());
        }
    }
    qmtest::TempTree tree;
    std::vector<qm::CollectionPath> named; // as the forum page names them
    std::vector<std::string> native;       // as the folder holds them
};

const BigFolder &bigFolder()
{
    static const BigFolder f;
    return f;
}

// Choosing a row: its question's page and its reply's, in a folder of 300,000 pages whose
// names are in the other letter case.
void ChosenRowInABigFolder(benchmark::State &state)
{
    const BigFolder &f = bigFolder();
    std::size_t row = 0;
    for (auto _ : state) {
        for (std::size_t page : {2 * row, 2 * row + 1})
            benchmark::DoNotOptimize(qm::OpenForReading(f.named[page]).get());
        row = (row + 1) % BigFolder::Rows;
    }
}

// The floor: the same two pages opened bare by the names the folder holds.
void BareOpensOfARowInABigFolder(benchmark::State &state)
{
    const BigFolder &f = bigFolder();
    std::size_t row = 0;
    for (auto _ : state) {
        for (std::size_t page : {2 * row, 2 * row + 1})
            bareOpen(f.native[page]);
        row = (row + 1) % BigFolder::Rows;
    }
}

} // namespace

BENCHMARK(CollectionOpen);
BENCHMARK(CollectionOpenIgnoringCase);
BENCHMARK(BareOpen);
BENCHMARK(ChosenRowInABigFolder);
BENCHMARK(BareOpensOfARowInABigFolder);
BENCHMARK_MAIN();
