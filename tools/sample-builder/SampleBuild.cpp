// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SampleBuild.h"

#include "CategoryFiles.h"
#include "CollectionLayout.h"
#include "ForumChronology.h"
#include "ForumPages.h"
#include "Gbk.h"
#include "OutputTree.h"
#include "TextCodec.h"
#include "global.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>

namespace qm::sample {
namespace {

namespace fs = std::filesystem;

// How messages name a source: its path as given, so that an editor can open it.
std::string shown(const fs::path &sourceDir, const std::string &relative)
{
    return (sourceDir / relative).string();
}

std::vector<fs::path> sortedEntries(const fs::path &folder)
{
    std::vector<fs::path> entries;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::string pageFileName(int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "%02d.txt", number);
    return name;
}

std::vector<ForumPageSource> readForum(const fs::path &sourceDir)
{
    std::set<std::string> expected;
    for (int number = 1; number <= layout::ForumPageCount; ++number)
        expected.insert(pageFileName(number));
    for (const fs::path &entry : sortedEntries(sourceDir / "forum"))
        if (!expected.contains(entry.filename().string()))
            throw BuildError({entry.string(), 0}, "not a forum page; the pages are " +
                                                      pageFileName(1) + " to " +
                                                      pageFileName(layout::ForumPageCount));
    std::vector<ForumPageSource> pages;
    for (int number = 1; number <= layout::ForumPageCount; ++number) {
        const std::string file = ForumSourceFile(number);
        pages.push_back(
            ParseForumPage(number, ReadSourceLines(sourceDir / file, shown(sourceDir, file))));
        if (pages.back().topics.empty())
            throw BuildError({shown(sourceDir, file), 0}, "the page has no topic");
    }
    return pages;
}

void writeForum(const std::vector<ForumPageSource> &pages, OutputTree &out)
{
    const ForumStamps stamps = StampForum(pages);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const ForumPageSource &page = pages[p];
        const std::string name = layout::RelativeUtf8(layout::ForumPage(page.number));
        out.Write(name, ToGbk(ForumIndexPageText(page, stamps[p]), {name, 0}));
        for (std::size_t t = 0; t < page.topics.size(); ++t) {
            for (std::size_t post = 0; post < page.topics[t].posts.size(); ++post) {
                const std::string message = layout::RelativeUtf8(
                    layout::MessagePage(std::to_string(stamps[p][t][post].id)));
                out.Write(message,
                          ToGbk(MessagePageText(page.topics[t], stamps[p][t], post, page.number),
                                page.topics[t].posts[post].place));
            }
        }
    }
}

std::string foldedCase(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The program finds an item's file by its title, ignoring ASCII letter case.
std::vector<CategoryItem> readCategory(const fs::path &folder)
{
    std::vector<CategoryItem> items;
    std::set<std::string> titles;
    for (const fs::path &entry : sortedEntries(folder)) {
        const std::string file = entry.string();
        const std::string extension = entry.extension().string();
        if (extension != ".txt" && extension != ".rtf")
            throw BuildError({file, 0}, "an item's source is *.txt (plain) or *.rtf (rich)");
        items.push_back(ParseCategoryItem(ReadSourceLines(entry, file), extension == ".rtf"));
        if (!titles.insert(foldedCase(items.back().title)).second)
            throw BuildError({file, 0}, "another item of the category has this title");
    }
    if (items.empty())
        throw BuildError({folder.string(), 0}, "the category has no item");
    return items;
}

void writeCategories(const fs::path &sourceDir, OutputTree &out)
{
    const auto global = std::make_unique<Global>();
    Init(*global);
    std::set<std::string> names;
    for (int slot = 1; slot <= decltype(Global::Categories)::Capacity; ++slot) {
        const std::string name = ToUtf8(DecodeGbk(global->Categories[slot].Name));
        names.insert(name);
        const fs::path folder = sourceDir / "new" / name;
        if (!fs::is_directory(folder))
            throw BuildError({folder.string(), 0}, "the category's folder is missing");
        const std::vector<CategoryItem> items = readCategory(folder);
        out.Write(layout::RelativeUtf8(layout::CategoryIndex(name)),
                  ToGbk(CategoryIndexText(items), {folder.string(), 0}));
        for (const CategoryItem &item : items)
            out.Write(layout::RelativeUtf8(layout::ItemFile(name, item.title)),
                      ItemFileBytes(item));
    }
    for (const fs::path &entry : sortedEntries(sourceDir / "new"))
        if (!names.contains(entry.filename().string()))
            throw BuildError({entry.string(), 0}, "no category of the program has this name");
}

} // namespace

void BuildSample(const fs::path &sourceDir, const fs::path &runtimeDir)
{
    OutputTree out(runtimeDir);
    writeForum(readForum(sourceDir), out);
    writeCategories(sourceDir, out);
    out.RemoveOthersUnder("doc");
}

std::string ForumSourceFile(int page)
{
    return "forum/" + pageFileName(page);
}

} // namespace qm::sample
