// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing a forum page of 1200 topics (read, list and draw) against a bare QTreeWidget
// filled with the same 1200 titles and drawn; the list alone, and a list holding one title
// of 50 MB, show where the time goes. Switching between the first two pages of the sample
// collection at one, ten and a hundred times its size (tools/scale-sample, in the folders
// x1, x10 and x100 under $QUILLMOOR_SCALED_SAMPLES) shows how that cost grows with the data.
#include "CollectionFixture.h"
#include "ForumIndexReader.h"
#include "MessageSink.h"
#include "TextForDisplay.h"
#include "UntMain.h"
#include "WindowFigures.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const qmbench::CollectionFixture &fixture()
{
    static const qmbench::CollectionFixture f;
    return f;
}

class NoBoxes : public qm::MessageSink
{
protected:
    void error(const QString &) override {}
    void plain(const QString &) override {}
};

// The window over a collection, a forum page chosen: by default the fixture's page 6
// (1200 topics).
struct Window
{
    NoBoxes boxes;
    std::unique_ptr<qm::Global> global = std::make_unique<qm::Global>();
    std::unique_ptr<TfrmMain> window;

    explicit Window(const qm::Bytes &root = fixture().tree.dataRoot(),
                    int page = qmbench::CollectionFixture::ForumPageNumber)
    {
        qm::Environment env = qm::Environment::System();
        env.dataRoot = [root] { return root; };
        env.messages = &boxes;
        window = std::make_unique<TfrmMain>(*global, env);
        window->show();
        choose(page);
    }

    void choose(int page)
    {
        window->comPage->selectFromCode(page - 1);
        window->comPageChange(window->comPage);
        QApplication::processEvents();
    }
};

void ChoosePage(benchmark::State &state)
{
    Window w;
    for (auto _ : state) {
        w.window->comPageChange(w.window->comPage);
        QApplication::processEvents();
    }
    if (w.window->ListView1->rowCount() != 1200)
        state.SkipWithError("the page should list 1200 topics");
}

void ListPage(benchmark::State &state)
{
    Window w;
    for (auto _ : state) {
        w.window->ShowPageValue(TfrmMain::ListedSource::Forum);
        QApplication::processEvents();
    }
}

void ListLongTitle(benchmark::State &state)
{
    Window w;
    w.global->ForumTopics[1].Title.assign(std::size_t(50) << 20, 'x');
    for (auto _ : state) {
        w.window->ShowPageValue(TfrmMain::ListedSource::Forum);
        QApplication::processEvents();
    }
}

// The argument is how many times the sample collection's size the collection is.
void SwitchSamplePage(benchmark::State &state)
{
    const char *scaled = std::getenv("QUILLMOOR_SCALED_SAMPLES");
    if (!scaled) {
        state.SkipWithError("QUILLMOOR_SCALED_SAMPLES names no folder");
        return;
    }
    Window w(std::string(scaled) + "/x" + std::to_string(state.range(0)), 1);
    int page = 1;
    for (auto _ : state) {
        page = 3 - page;
        w.choose(page);
    }
    if (w.window->ListView1->rowCount() == 0)
        state.SkipWithError("the page lists no topic");
}

void BareTreeWidget(benchmark::State &state)
{
    QStringList titles;
    auto global = std::make_unique<qm::Global>();
    qm::ReadIndex2(*global, fixture().forumPagePath);
    for (int slot = 1; slot <= global->ForumTopicCount; ++slot)
        titles.append(qm::DisplayText(global->ForumTopics[slot].Title));
    QTreeWidget tree;
    tree.setColumnCount(2);
    tree.resize(qm::figures::TopicList.size());
    tree.show();
    for (auto _ : state) {
        tree.clear();
        QList<QTreeWidgetItem *> rows;
        for (const QString &title : titles)
            rows.append(new QTreeWidgetItem({QString(), title}));
        tree.addTopLevelItems(rows);
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(ChoosePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareTreeWidget)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListLongTitle)->Unit(benchmark::kMicrosecond);
BENCHMARK(SwitchSamplePage)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
