// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionLayout.h"

#include <gtest/gtest.h>

using namespace qm;

// The folder layout is what existing collections are laid out by: these spellings are fixed.
TEST(CollectionLayout, PathsBelowDataRoot)
{
    const struct
    {
        Bytes path, expected;
    } cases[] = {
        {layout::ForumPage(1), "\\doc\\1.htm"},
        {layout::ForumPage(18), "\\doc\\18.htm"},
        {layout::MessagePage("12345"), "\\doc\\messages\\12345.html"},
        // 誠 in code page 936 ends in 0x5C, which stays inside the name.
        {layout::CategoryIndex("\xD5\x5C"), "\\doc\\new\\\xD5\x5C\\index1.txt"},
        {layout::ItemFile("Office", "a b"), "\\doc\\new\\Office\\a b.txt"},
        {layout::ItemFile("Office", ""), "\\doc\\new\\Office\\.txt"},
        {layout::BackgroundPicture(), "\\pic\\background.jpg"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.path, c.expected);
}

TEST(CollectionLayout, PagesWithBoldTitles)
{
    EXPECT_TRUE(layout::TitlesInBold(1));
    EXPECT_TRUE(layout::TitlesInBold(5));
    EXPECT_FALSE(layout::TitlesInBold(6));
    EXPECT_FALSE(layout::TitlesInBold(layout::ForumPageCount));
}

TEST(CollectionLayout, RelativeUtf8Spelling)
{
    EXPECT_EQ(layout::RelativeUtf8(layout::CategoryIndex("数据库")), "doc/new/数据库/index1.txt");
    EXPECT_EQ(layout::RelativeUtf8(layout::ForumPage(3)), "doc/3.htm");
}
