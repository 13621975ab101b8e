// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CategoryIndexReader.h"

#include "CollectionLayout.h"
#include "StrOps.h"
#include "TempTree.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace qm;
using namespace std::string_literals;

namespace {

struct Item
{
    Bytes title, summary, fileName;
    bool operator==(const Item &) const = default;
};
std::ostream &operator<<(std::ostream &os, const Item &i)
{
    return os << "{" << i.title << ", " << i.summary << ", " << i.fileName << "}";
}
using Items = std::vector<Item>;

class CategoryIndex : public ::testing::Test
{
protected:
    Items read(const Bytes &content)
    {
        ReadIndex1(*g, tree.put(layout::CategoryIndex("c"), content));
        Items items;
        for (int slot = 1; slot <= g->CategoryItemCount; ++slot) {
            const GBQues &q = g->CategoryItems[slot];
            items.push_back({q.Title, q.Summary, q.FileName});
        }
        return items;
    }

    qmtest::TempTree tree;
    std::unique_ptr<Global> g = std::make_unique<Global>();
};

} // namespace

TEST_F(CategoryIndex, SummaryFromTheLastBodyLineAndTitlesTrimmed)
{
    EXPECT_EQ(read("3,Form on top,x\r\nfirst text\r\nsecond text\r\n<END>\r\n"
                   "4,  Tray icon\r\n--END>--\r\n"),
              (Items{{"Form on top", "Form on top\r\nsecond text", "Form on top"},
                     {"Tray icon", "Tray icon", "Tray icon"}}));
}

TEST_F(CategoryIndex, FileShapes)
{
    struct Case
    {
        const char *name;
        Bytes content;
        Items items;
    } cases[] = {
        {"empty file", "", {}},
        {"LF line ends", "1,A\nbody\nEND>\n", {{"A", "A\r\nbody", "A"}}},
        {"no final line end", "1,A\r\nbody\r\nEND>", {{"A", "A\r\nbody", "A"}}},
        {"blank last line adds no item", "1,A\r\nEND>\r\n\r\n", {{"A", "A", "A"}}},
        {"spaces on the last line add no item", "1,A\r\nEND>\r\n   ", {{"A", "A", "A"}}},
        {"many blank and space-only lines add no item",
         "1,A\r\nEND>\r\n\r\n  \r\n\t\r\n\r\n",
         {{"A", "A", "A"}}},
        {"a blank title line before a record end is a record",
         "1,A\r\nEND>\r\n\r\nEND>\r\n\r\n",
         {{"A", "A", "A"}, {"", "", ""}}},
        {"blank lines before text at the end are a record",
         "1,A\r\nEND>\r\n\r\n \r\ntext",
         {{"A", "A", "A"}, {"", "\r\ntext", ""}}},
        {"file ends inside a record", "1,A\r\nbody\r\n2,B\r\nmore", {{"A", "A\r\nmore", "A"}}},
        {"file ends after a title line", "1,A\r\nEND>\r\n2,B", {{"A", "A", "A"}, {"B", "B", "B"}}},
        {"empty title", "1, ,x\r\nbody\r\nEND>\r\n", {{"", "\r\nbody", ""}}},
        {"title without a comma", "Lone\r\nEND>\r\n", {{"", "", ""}}},
        {"Chinese title",
         "1,\xB1\xEA\xD7\xBC\r\nEND>\r\n",
         {{"\xB1\xEA\xD7\xBC", "\xB1\xEA\xD7\xBC", "\xB1\xEA\xD7\xBC"}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(read(c.content), c.items) << c.name;
}

TEST_F(CategoryIndex, CountsAndLeftovers)
{
    read("1,A\r\nEND>\r\n2,B\r\nEND>\r\n3,C\r\nEND>\r\n");
    read("1,X\r\nEND>\r\n");
    EXPECT_EQ(g->CategoryItemCount, 1);
    EXPECT_EQ(g->CategoryItems[2].Title, "B") << "slots beyond the read keep their items";

    ReadIndex1(*g, {tree.dataRoot(), layout::CategoryIndex("missing")});
    EXPECT_EQ(g->CategoryItemCount, 0);
    EXPECT_EQ(g->CategoryItems[1].Title, "X");

    Bytes many;
    for (int i = 1; i <= 300; ++i)
        many += DecimalText(i) + ",Item" + DecimalText(i) + "\r\nEND>\r\n";
    const Items items = read(many);
    ASSERT_EQ(items.size(), 230u);
    EXPECT_EQ(items.back().title, "Item230");
}

TEST(GetStr, Fields)
{
    struct Case
    {
        Bytes s;
        int n;
        char c;
        Bytes field;
    } cases[] = {
        {"ab,cd,ef", 1, ',', "ab"}, {"ab,cd,ef", 2, ',', "cd"}, {"ab,cd,ef", 3, ',', "ef"},
        {"ab,,ef", 2, ',', ""},     {"ab,cd,", 3, ',', ""},     {"A", 1, ',', ""},
        {"ab,cd", 0, ',', ""},      {"ab,cd", -1, ',', ""},     {"ab,cd", 1, '\0', ""},
        {"ab,cd", 3, ',', ""},      {"abc", 2, ',', ""},        {"a,b\0,c"s, 2, ',', "b"},
        {"a,b\0,c"s, 3, ',', ""},   {"ab", 1, ',', "ab"},       {",x", 2, ',', "x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetStr(c.s, c.n, c.c), c.field) << c.s << " field " << c.n;
}
