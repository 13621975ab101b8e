// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataRoot.h"

#include "CollectionLayout.h"
#include "FileAccess.h"
#include "IoFailure.h"
#include "TextCodec.h"
#include "global.h"

#include <gtest/gtest.h>
#include <memory>

using namespace qm;

TEST(DataRoot, FolderOfTheExecutableWhateverItsName)
{
    struct Case
    {
        const char *exe;
        Bytes root;
    } cases[] = {
        {"/opt/coll/quillmoor", "/opt/coll"},
        {"/opt/coll/q", "/opt/coll"},
        {"/opt/coll/a-much-longer-program-name", "/opt/coll"},
        {"/opt//coll//quillmoor", "/opt//coll"},
        {"/quillmoor", ""}, // every path then starts at the system's root
        {"quillmoor", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DataRootFromExePath(c.exe), c.root) << c.exe;
}

TEST(DataRoot, FolderNamesKeepTheirBytes)
{
    // Not decoded at all: UTF-8 outside GBK, a byte that is not UTF-8, a backslash.
    const std::string folder =
        "/home/\xE8\xB5\x84\xE6\x96\x99/\xED\x95\x9C\xF0\x9F\x93\x9A/\xFF\\x";
    EXPECT_EQ(DataRootFromExePath(folder + "/quillmoor"), folder);
}

TEST(DataRoot, RunningProgram)
{
    const Bytes root = DeriveDataRoot();
    ASSERT_FALSE(root.empty());
    EXPECT_NE(root.back(), '/');
}

// A program that could not learn its own path has no DataRoot: no open may take that for
// the system's root.
TEST(DataRoot, UnknownUntilDerivedAndRefusedByEveryOpen)
{
    const auto g = std::make_unique<Global>();
    EXPECT_EQ(g->DataRoot, UnknownDataRoot);
    for (const Bytes &rest : {layout::ForumPage(1), layout::BackgroundPicture(),
                              layout::ItemFile("\xB1\xEA\xD7\xBC", "a")}) {
        try {
            OpenForReading({g->DataRoot, rest});
            ADD_FAILURE() << rest << " opened";
        } catch (const IoFailure &failure) {
            EXPECT_EQ(failure.code(), IoCode::PathNotFound) << rest;
        }
    }
}

TEST(CategoryTable, InitFillsTheBuiltInRows)
{
    auto g = std::make_unique<Global>();
    Init(*g);
    const char16_t *names[] = {
        u"ActiveX技术", u"DBGrid",     u"DDK与硬件",   u"Internet", u"Office",     u"SQL查询",
        u"Web浏览器",   u"WindowsAPI", u"Windows控件", u"标准控件", u"窗体与菜单", u"错误信息",
        u"打印报表",    u"第三方控制", u"多媒体",      u"键盘鼠标", u"数据控件",   u"数据库",
        u"图形图象",    u"网络通信",   u"文件目录",    u"新手问题", u"安装程序"};
    const int counts[] = {58,  72, 5,  77, 33, 59, 14, 104, 84, 135, 122, 39,
                          130, 41, 37, 42, 31, 66, 79, 45,  45, 51,  50};
    for (int slot = 1; slot <= 23; ++slot) {
        EXPECT_EQ(DecodeGbk(g->Categories[slot].Name), names[slot - 1]) << slot;
        EXPECT_EQ(g->Categories[slot].Count, counts[slot - 1]) << slot;
    }
    EXPECT_THROW(g->Categories[24], std::out_of_range);
    EXPECT_THROW(g->ForumTopics[0], std::out_of_range);
}

TEST(TextCodec, GbkDecodingNeverCutsTheText)
{
    struct Case
    {
        const char *name;
        Bytes bytes;
        std::u16string text;
    } cases[] = {
        {"plain", "abc", u"abc"},
        {"Chinese", "\xB1\xEA\xD7\xBC", u"标准"},
        {"0x5C trail byte", "\x81\x5C", u"乗"},
        {"lead byte before a byte that cannot follow it",
         "\x81"
         "0abc",
         u"\uFFFD"
         "0abc"},
        {"lead byte before DEL",
         "\x81\x7F"
         "b",
         u"\uFFFD\x7F"
         "b"},
        {"truncated character at the end", "ab\xB1", u"ab\uFFFD"},
        {"euro sign of code page 936", "\x80", u"€"},
        {"NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DecodeGbk(c.bytes), c.text) << c.name;
    EXPECT_EQ(EncodeGbk(u"标准控件"), "\xB1\xEA\xD7\xBC\xBF\xD8\xBC\xFE");
}
