// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StrOps.h"

#include "ErrorText.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace std::string_literals;

TEST(StrOps, CopyClampsStartAndCount)
{
    struct Case
    {
        const char *name;
        Position start, count;
        Bytes expected;
    } cases[] = {
        {"start zero counts as one", 0, 3, "abc"},
        {"negative start keeps the count", -5, 2, "ab"},
        {"count past the end is cut", 5, 10, "ef"},
        {"start past the end", 7, 1, ""},
        {"zero count", 2, 0, ""},
        {"negative count", 2, -1, ""},
        {"whole text", 1, 6, "abcdef"},
        {"last byte", 6, 1, "f"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Copy("abcdef", c.start, c.count), c.expected) << c.name;
    EXPECT_EQ(Copy("", 1, 5), "");
}

TEST(StrOps, PosFindsLeftmostExactBytes)
{
    struct Case
    {
        Bytes pattern, text;
        Position expected;
    } cases[] = {
        {"", "abc", 0},
        {"b", "abcb", 2},
        {"abcd", "abc", 0},
        {"x", "", 0},
        {"B", "abc", 0},
        {"c", "abc", 3},
        {"\0b"s, "a\0b"s, 2},
        {"ab", "ab", 1},
        // a match may start on a trail byte: 0xB1 0x5C is one GBK character
        {"\\", "\xB1\\", 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Pos(c.pattern, c.text), c.expected) << c.pattern << " in " << c.text;
}

TEST(StrOps, ReplaceOnceReplacesOnlyTheFirst)
{
    EXPECT_EQ(ReplaceOnce("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(ReplaceOnce("abc", "x", "+"), "abc");
    EXPECT_EQ(ReplaceOnce("abc", "", "+"), "abc");
    EXPECT_EQ(ReplaceOnce("abc", "abc", ""), "");
    EXPECT_EQ(ReplaceEach("<br>a<br><br>", "<br>", "\r\n"), "\r\na\r\n\r\n");
    EXPECT_EQ(ReplaceEach("abc", "", "x"), "abc");
}

TEST(StrOps, TrimRemovesControlBytesAndSpacesAtTheEnds)
{
    EXPECT_EQ(Trim(" \t\r\n"), "");
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\0x\x01"s), "x");
    EXPECT_EQ(Trim("\xB1\xEA"), "\xB1\xEA");
    EXPECT_EQ(Trim(""), "");
}

TEST(StrOps, NulLengthStopsAtTheFirstNul)
{
    EXPECT_EQ(NulLength("abc\0ef"s), 3u);
    EXPECT_EQ(NulLength("abc"), 3u);
    EXPECT_EQ(NulLength(""), 0u);
}

TEST(ErrorBox, FullStopAfterLettersDigitsAndChinese)
{
    struct Case
    {
        Bytes message, shown;
    } cases[] = {
        {"File not found", "File not found."},
        {"I/O error 32", "I/O error 32."},
        {"\xB4\xED\xCE\xF3", "\xB4\xED\xCE\xF3."}, // 错误
        {"Done.", "Done."},
        {"Why?", "Why?."}, // '?' is 63, above '.'
        {"a-", "a-"},      // '-' is 45
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ErrorBoxText(c.message), c.shown);
}
