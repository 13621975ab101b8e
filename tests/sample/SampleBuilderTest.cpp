// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuildError.h"
#include "BuiltSample.h"
#include "CategoryIndexReader.h"
#include "CollectionLayout.h"
#include "ForumIndexReader.h"
#include "MessageReader.h"
#include "RtfEscape.h"
#include "SampleBuild.h"
#include "StrOps.h"
#include "TempTree.h"
#include "TextCodec.h"
#include "global.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

using namespace qm;
namespace fs = std::filesystem;

namespace {

Bytes gbk(std::string_view utf8)
{
    return EncodeGbk(FromUtf8(utf8));
}

std::string pageName(int page)
{
    return "src/" + sample::ForumSourceFile(page);
}

std::string categoryFolder(int slot)
{
    const auto global = std::make_unique<Global>();
    Init(*global);
    return "src/new/" + ToUtf8(DecodeGbk(global->Categories[slot].Name)) + "/";
}

// The smallest source the builder accepts: one answered topic a page, one item a category.
void writeMinimalSource(const qmtest::TempTree &tree)
{
    for (int page = 1; page <= layout::ForumPageCount; ++page)
        tree.write(pageName(page), "@topic 标题\n@post 甲\n问题\n@post 乙\n回答\n");
    for (int slot = 1; slot <= decltype(Global::Categories)::Capacity; ++slot)
        tree.write(categoryFolder(slot) + "01.txt", "title: 条目\nsummary: 摘要\n---\n正文\n");
}

void buildSample(const qmtest::TempTree &tree)
{
    sample::BuildSample(tree.root() / "src", tree.root() / "out");
}

class SampleBuilder : public ::testing::Test
{
protected:
    void SetUp() override { writeMinimalSource(tree); }

    void build() const { buildSample(tree); }

    Bytes dataRoot() const { return tree.dataRoot() + "/out"; }

    std::map<fs::path, std::string> output() const
    {
        std::map<fs::path, std::string> files;
        for (const auto &entry : fs::recursive_directory_iterator(tree.root() / "out"))
            if (entry.is_regular_file())
                files[entry.path()] = qmtest::ReadBytes(entry.path());
        return files;
    }

    qmtest::TempTree tree;
};

} // namespace

TEST(SampleBuilderSource, RefusesWhatWouldNotReadBack)
{
    struct Case
    {
        const char *name;
        std::string file;
        std::optional<std::string> content; // nothing: the file is removed
        const char *message;
        std::string named; // what the message must point at
    } cases[] = {
        {"a character without a code page 936 form", pageName(3),
         "@topic 标题\n@post 甲\n안녕\n@post 乙\n回答\n", "U+C548", "03.txt:3"},
        {"a character beyond the basic plane", pageName(3),
         "@topic 标题\n@post 甲\n问\U0001F600题\n@post 乙\n回答\n", "U+1F600", "03.txt:3"},
        {"markup in a message", pageName(4), "@topic 标题\n@post 甲\na <b> b\n@post 乙\n回答\n",
         "'<'", "04.txt:3"},
        {"an end-of-body word in a message", pageName(4),
         "@topic 标题\n@post 甲\nFollow Ups: none\n@post 乙\n回答\n", "Follow Ups:", "04.txt:3"},
        {"an ampersand that starts no entity", pageName(5),
         "@topic A & B\n@post 甲\n问题\n@post 乙\n回答\n", "&amp;", "05.txt:1"},
        {"a raw quote in a title", pageName(5), "@topic \"引号\"\n@post 甲\n问题\n@post 乙\n回答\n",
         "&quot;", "05.txt:1"},
        {"a post without text", pageName(6), "@topic 标题\n@post 甲\n\n@post 乙\n回答\n", "no text",
         "06.txt:2"},
        {"text before the first topic", pageName(7), "前言\n@topic 标题\n@post 甲\n问题\n",
         "outside a post", "07.txt:1"},
        {"a missing last page", pageName(layout::ForumPageCount), std::nullopt, "cannot be read",
         sample::ForumSourceFile(layout::ForumPageCount)},
        {"an item title that is no file name", categoryFolder(2) + "01.txt",
         "title: 读/写\nsummary: 摘要\n---\n正文\n", "may not hold", "01.txt"},
        {"a comma in an item title", categoryFolder(2) + "01.txt",
         "title: 甲,乙\nsummary: 摘要\n---\n正文\n", "','", "01.txt"},
        {"a summary that would end the record", categoryFolder(2) + "01.txt",
         "title: 条目\nsummary: a END> b\n---\n正文\n", "END>", "01.txt"},
        {"rich text without its escapes", categoryFolder(3) + "02.rtf",
         "title: 甲\nsummary: 摘要\n---\n{\\rtf1 中}\n", "escapes", "02.rtf"},
        {"rich text with an open group", categoryFolder(3) + "02.rtf",
         "title: 甲\nsummary: 摘要\nescapes: hex\n---\n{\\rtf1 {\\b 中}\n", "open", "02.rtf"},
        {"plain text that looks rich", categoryFolder(3) + "01.txt",
         "title: 条目\nsummary: 摘要\n---\n{\\rtf1 x}\n", "*.rtf", "01.txt:4"},
        {"two items with one title", categoryFolder(4) + "02.txt",
         "title: 条目\nsummary: 其他\n---\n正文\n", "has this title", "02.txt"},
        {"a folder no category has", "src/new/不存在/01.txt",
         "title: 条目\nsummary: 摘要\n---\n正文\n", "no category", "不存在"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qmtest::TempTree tree;
        writeMinimalSource(tree);
        if (c.content)
            tree.write(c.file, *c.content);
        else
            fs::remove(tree.root() / c.file);
        try {
            buildSample(tree);
            ADD_FAILURE() << "the builder took it";
        } catch (const sample::BuildError &error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

TEST_F(SampleBuilder, ForumPagesReadBackThroughTheProgramsReaders)
{
    const std::string topic = "@topic A &amp; B &lt;C&gt; &quot;D&quot;&nbsp;E\n"
                              "@post 甲\n第一行\n第二行\n\n\n第三段\n\n"
                              "@post 乙\n回答\n"
                              "@post 丙\n再答\n"
                              "@topic 无人回答\n@post 丁\n问题\n";
    tree.write(pageName(1), topic);
    tree.write(pageName(6), topic);
    build();
    const auto global = std::make_unique<Global>();
    const Bytes title = gbk("A & B <C> \"D\" E");
    for (const int page : {1, 6}) {
        SCOPED_TRACE("page " + std::to_string(page));
        const CollectionPath path{dataRoot(), layout::ForumPage(page)};
        page == 1 ? ReadIndex(*global, path) : ReadIndex2(*global, path);
        ASSERT_EQ(global->ForumTopicCount, 1);
        const LinkQues &listed = global->ForumTopics[1];
        EXPECT_EQ(listed.Title, title);
        EXPECT_EQ(ShowInfoText(dataRoot(), listed.QuestionId),
                  gbk("第一行\r\n第二行\r\n\r\n第三段"));
        EXPECT_EQ(ShowInfo2Text(dataRoot(), listed.ReplyId), gbk("回答"));
    }
}

TEST_F(SampleBuilder, CategoryFilesReadBackByteForByte)
{
    const std::string folder = categoryFolder(1);
    fs::remove(tree.root() / folder / "01.txt");
    tree.write(folder + "01.txt", "title: 纯文本\nsummary: 甲乙\nkeywords: 关键\n---\n一\n二\n\n");
    tree.write(folder + "02.txt", "title: 换行\nsummary: 丙\neol: lf\n---\n一\n二\n");
    tree.write(folder + "03.rtf", "title: 十六进制\nsummary: 丁\nescapes: hex\n---\n{\\rtf1 中}\n");
    tree.write(folder + "04.rtf",
               "title: 统一码\nsummary: 戊\nescapes: unicode\n---\n{\\rtf1\\uc1 中鼠}\n");
    build();

    const auto global = std::make_unique<Global>();
    Init(*global);
    ReadIndex1(*global, {dataRoot(), layout::CategoryIndex(global->Categories[1].Name)});
    ASSERT_EQ(global->CategoryItemCount, 4);
    EXPECT_EQ(global->CategoryItems[1].Summary, gbk("纯文本\r\n甲乙"));

    const auto bytesOf = [&](const char *title) {
        const std::string categoryName = categoryFolder(1).substr(std::string("src/new/").size());
        return qmtest::ReadBytes(tree.root() / "out" /
                                 layout::RelativeUtf8(layout::ItemFile(categoryName, title)));
    };
    const struct
    {
        const char *title;
        std::string bytes;
    } files[] = {
        {"纯文本", gbk("一\r\n二\r\n")},
        {"换行", gbk("一\n二\n")},
        {"十六进制", "{\\rtf1 \\'d6\\'d0}\r\n"},
        {"统一码", "{\\rtf1\\uc1 \\u20013?\\u-24800?}\r\n"},
    };
    for (const auto &file : files)
        EXPECT_EQ(bytesOf(file.title), file.bytes) << file.title;
}

TEST_F(SampleBuilder, SameSourceSameFilesAndNothingStale)
{
    build();
    const auto first = output();
    tree.write("out/doc/messages/9.html", "left by an earlier source");
    tree.write("out/doc/new/旧分类/index1.txt", "left by an earlier source");
    build();
    EXPECT_EQ(output(), first);
    EXPECT_FALSE(fs::exists(tree.root() / "out/doc/new/旧分类"));
}

TEST(RtfEscape, WritesEachCharacterAsTheModeSays)
{
    const struct
    {
        const char *text;
        sample::RtfEscapes escapes;
        const char *rtf;
    } cases[] = {
        {"\\b 中\\b0", sample::RtfEscapes::Hex, "\\b \\'d6\\'d0\\b0"},
        {"窗体", sample::RtfEscapes::Hex, "\\'b4\\'b0\\'cc\\'e5"},
        {"中", sample::RtfEscapes::Unicode, "\\u20013?"},
        {"鼠标", sample::RtfEscapes::Unicode, "\\u-24800?\\u26631?"},
        {"A，B", sample::RtfEscapes::Unicode, "A\\u-244?B"},
        {"ASCII {\\i only}", sample::RtfEscapes::Unicode, "ASCII {\\i only}"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sample::EscapeRtf(c.text, c.escapes, {"test", 1}), c.rtf) << c.text;
    EXPECT_THROW(sample::EscapeRtf("한", sample::RtfEscapes::Unicode, {"test", 1}),
                 sample::BuildError);
}
