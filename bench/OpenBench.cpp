// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a collection file, with the path converted and the file opened beneath its
// collection folder, against a bare open of the same file by its native name.
#include "CollectionFixture.h"
#include "CollectionLayout.h"
#include "FileAccess.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
void BareOpen(benchmark::State &state)
{
    const std::string native =
        (fixture().tree.root() / qm::layout::RelativeUtf8(fixture().messagePagePath.rest)).string();
    for (auto _ : state) {
        const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st
        {
        };
        benchmark::DoNotOptimize(fstat(fd, &st));
        close(fd);
    }
}

} // namespace

BENCHMARK(CollectionOpen);
BENCHMARK(CollectionOpenIgnoringCase);
BENCHMARK(BareOpen);
BENCHMARK_MAIN();
