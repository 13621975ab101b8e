// Choosing a forum page of 1200 topics (read and list) against a bare QTreeWidget filled
// with the same 1200 titles.
#include "CollectionFixture.h"
#include "Fonts.h"
#include "ForumIndexReader.h"
#include "MessageSink.h"
#include "TextForDisplay.h"
#include "UntMain.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const qmbench::CollectionFixture &fixture()
{
    static const qmbench::CollectionFixture f;
    return f;
}

class NoBoxes : public qm::MessageSink
{
public:
    void showError(const QString &) override {}
    void showPlain(const QString &) override {}
};

void ChoosePage(benchmark::State &state)
{
    NoBoxes boxes;
    auto global = std::make_unique<qm::Global>();
    qm::Environment env = qm::Environment::System();
    env.dataRoot = [] { return fixture().tree.dataRoot(); };
    env.messages = &boxes;
    TfrmMain window(*global, env);
    window.show();
    window.comPage->selectFromCode(5); // page 6, 1200 topics
    for (auto _ : state) {
        window.comPageChange(window.comPage);
        QApplication::processEvents();
    }
    if (window.ListView1->rowCount() != 1200)
        state.SkipWithError("page 6 should list 1200 topics");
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
    tree.resize(428, 161);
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
