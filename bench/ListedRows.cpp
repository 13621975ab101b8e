// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// listed_rows COLLECTION FOLDER
//
// Writes into FOLDER what the window lists for each forum page and category of COLLECTION,
// read by the program's own readers, for bare_widgets: `categories`, the drop-down's 23
// names, and `forum-N` (pages 1 to 18) and `category-N` (1 to 23), one row a line: its
// title, a tab, the file its upper pane shows, a tab, the file its lower pane shows, all in
// code page 936. The panes' texts are written to files of their own for the rows a screen
// shows; later rows name none. An item with an HTML twin beside it (bench/make-bench-items)
// names the twin, the toolkit having no reader for rich text.
#include "CategoryIndexReader.h"
#include "CollectionLayout.h"
#include "ForumIndexReader.h"
#include "MessageReader.h"
#include "NativePath.h"
#include "global.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int RowsWithTexts = 12; // more than the list shows at once

struct Out
{
    fs::path folder;
    int texts = 0;

    std::string text(const std::optional<qm::Bytes> &bytes)
    {
        if (!bytes)
            return {};
        const fs::path file = folder / "texts" / std::to_string(++texts);
        std::ofstream(file, std::ios::binary) << *bytes;
        return file.string();
    }
};

void write(const fs::path &file, const std::string &rows)
{
    std::ofstream(file, std::ios::binary) << rows;
}

std::string row(const qm::Bytes &title, const std::string &upper, const std::string &lower)
{
    return title + '\t' + upper + '\t' + lower + '\n';
}

void forumPage(qm::Global &global, Out &out, int page)
{
    const qm::CollectionPath path{global.DataRoot, qm::layout::ForumPage(page)};
    try {
        qm::layout::TitlesInBold(page) ? qm::ReadIndex(global, path) : qm::ReadIndex2(global, path);
    } catch (const std::exception &) { // the window keeps the rows read last
    }
    std::string rows;
    for (int slot = 1; slot <= global.ForumTopicCount; ++slot) {
        const qm::LinkQues &topic = global.ForumTopics[slot];
        const bool shown = slot <= RowsWithTexts;
        rows += row(topic.Title,
                    shown ? out.text(qm::ShowInfoText(global.DataRoot, topic.QuestionId)) : "",
                    shown ? out.text(qm::ShowInfo2Text(global.DataRoot, topic.ReplyId)) : "");
    }
    write(out.folder / ("forum-" + std::to_string(page)), rows);
}

std::string itemFile(const qm::Global &global, const qm::GBQues &item)
{
    const qm::Bytes &category = global.Categories[global.CurrentCategory].Name;
    fs::path file = fs::path(global.DataRoot) /
                    qm::NativeRest(qm::layout::ItemFile(category, item.FileName)).substr(1);
    const fs::path twin = fs::path(file).replace_extension(".html");
    return (fs::exists(twin) ? twin : file).string();
}

void category(qm::Global &global, Out &out, int slot)
{
    const qm::Bytes &name = global.Categories[slot].Name;
    qm::ReadIndex1(global, {global.DataRoot, qm::layout::CategoryIndex(name)});
    global.CurrentCategory = slot;
    std::string rows;
    const int count = std::min(global.Categories[slot].Count, global.CategoryItemCount);
    for (int i = 1; i <= count; ++i) {
        const qm::GBQues &item = global.CategoryItems[i];
        const bool shown = i <= RowsWithTexts;
        rows += row(item.Title, shown ? out.text(item.Summary) : "",
                    shown ? itemFile(global, item) : "");
    }
    write(out.folder / ("category-" + std::to_string(slot)), rows);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: listed_rows COLLECTION FOLDER\n");
        return 2;
    }
    qm::Global global;
    global.DataRoot = argv[1];
    qm::Init(global);
    Out out{argv[2]};
    fs::create_directories(out.folder / "texts");
    for (int page = 1; page <= qm::layout::ForumPageCount; ++page)
        forumPage(global, out, page);
    std::string names;
    for (int slot = 1; slot <= decltype(global.Categories)::Capacity; ++slot) {
        names += global.Categories[slot].Name + '\n';
        category(global, out, slot);
    }
    write(out.folder / "categories", names);
    return 0;
}
