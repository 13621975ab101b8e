// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForumIndexReader.h"

#include "CollectionLayout.h"
#include "ForumPageWriter.h"
#include "IoFailure.h"
#include "ReferenceEntities.h"
#include "StrOps.h"
#include "TempTree.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

using namespace qm;

namespace {

Bytes question(const Bytes &id, const Bytes &title)
{
    return qmtest::forum::MessageLine(id, title, true, "Li");
}
Bytes reply(const Bytes &id, const Bytes &title)
{
    return qmtest::forum::MessageLine(id, title, false, "Wu");
}
const Bytes End = qmtest::forum::EndLine("1");
const Bytes Plain = "<ul>";

Bytes page(const std::vector<Bytes> &lines)
{
    return qmtest::forum::Lines(lines);
}

struct Topic
{
    Bytes title, question, reply;
    bool operator==(const Topic &) const = default;
};
std::ostream &operator<<(std::ostream &os, const Topic &t)
{
    return os << "{" << t.title << ", " << t.question << ", " << t.reply << "}";
}

std::vector<Topic> listed(const Global &g)
{
    std::vector<Topic> topics;
    for (int slot = 1; slot <= g.ForumTopicCount; ++slot) {
        const LinkQues &t = g.ForumTopics[slot];
        topics.push_back({t.Title, t.QuestionId, t.ReplyId});
    }
    return topics;
}

class ForumIndex : public ::testing::Test
{
protected:
    std::vector<Topic> read(const Bytes &content, bool second = false)
    {
        const CollectionPath path = tree.put(layout::ForumPage(1), content);
        second ? ReadIndex2(*g, path) : ReadIndex(*g, path);
        return listed(*g);
    }

    qmtest::TempTree tree;
    std::unique_ptr<Global> g = std::make_unique<Global>();
};

// Two answered topics, one with a reply to its reply, and between them an unanswered one;
// the last, Delta, ends the page.
const Bytes AnsweredAndUnanswered = page({
    Plain,
    question("100", "Alpha"),
    Plain,
    reply("101", "Re: Alpha"),
    reply("102", "Re: Re: Alpha"),
    End,
    End,
    End,
    question("103", "Gamma"),
    End,
    question("104", "Delta"),
    reply("105", "Re: Delta"),
    End,
    End,
    Plain,
    Plain,
});

} // namespace

TEST_F(ForumIndex, AnsweredTopicsListedAndThePageEndKept)
{
    // Gamma has a single end marker and is dropped; Delta, the page's last topic, is
    // closed by two and is listed.
    EXPECT_EQ(read(AnsweredAndUnanswered),
              (std::vector<Topic>{{"Alpha", "100", "101"}, {"Delta", "104", "105"}}));
}

TEST_F(ForumIndex, SecondReaderTakesTheLinkText)
{
    const auto topics = read(AnsweredAndUnanswered, true);
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].title, "<b>Alpha</b>");
}

TEST_F(ForumIndex, PageShapes)
{
    struct Case
    {
        const char *name;
        std::vector<Bytes> lines;
        std::vector<Topic> topics;
    } cases[] = {
        {"empty page", {}, {}},
        {"one plain line", {Plain}, {}},
        {"a single answered topic",
         {question("1", "A"), reply("2", "Re"), End, End},
         {{"A", "1", "2"}}},
        {"last line examined without a final line end",
         {question("1", "A"), reply("2", "Re"), End, question("3", "B")},
         {}},
        {"one end marker drops the topic",
         {question("1", "A"), reply("2", "Re"), End, question("3", "B"), reply("4", "Re"), End,
          End},
         {{"B", "3", "4"}}},
        {"end markers apart still add up",
         {question("1", "A"), reply("2", "Re"), End, Plain, End, question("3", "B")},
         {{"A", "1", "2"}}},
        {"a reply to a reply is passed over",
         {question("1", "A"), reply("2", "Re"), reply("3", "Re: Re"), End, End, End},
         {{"A", "1", "2"}}},
        {"no reply gives an empty reply id, not an earlier one",
         {question("1", "A"), reply("2", "Re"), End, End, question("3", "B"), End, End},
         {{"A", "1", "2"}, {"B", "3", ""}}},
        {"end markers before the first item line", {End, End, question("1", "A")}, {{"", "", ""}}},
        {"only end markers", {End, End, End}, {}},
        {"nothing but item lines", {"<li>", "<li>", "<li>", "<li>"}, {}},
        {"line with both markers is an item line",
         {question("1", "A") + End, reply("2", "Re"), End, End},
         {{"A", "1", "2"}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(read(page(c.lines)), c.topics) << c.name;
}

TEST_F(ForumIndex, EntitiesDecodedInTitlesOnly)
{
    EXPECT_EQ(read(page({question("a&amp;b", "x &lt;y&gt; &quot;z&quot;&nbsp;&amp;"),
                         reply("r&amp;", "Re"), End, End})),
              (std::vector<Topic>{{"x <y> \"z\" &", "a&amp;b", "r&amp;"}}));
}

TEST_F(ForumIndex, FieldRuleWithMissingMarkers)
{
    struct Case
    {
        Bytes line, open, close, field;
    } cases[] = {
        {"<b>Title</b>", "<b>", "</b>", "Title"},
        {"<b></b>", "<b>", "</b>", ""},
        {"<b>Title", "<b>", "</b>", ""},
        {"</b> <b>x", "<b>", "</b>", ""},
        {"abcdef</b>", "<b>", "</b>", "cdef"}, // from position 3 to q - 1
        {"ab</b>", "<b>", "</b>", ""},
        {"no markers", "<b>", "</b>", ""},
        {"<li><a href=\"messages/77.html\">", "<li><a href=\"messages/", ".html\">", "77"},
        {Bytes(21, 'x') + "ID.html\">", "<li><a href=\"messages/", ".html\">", "ID"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FieldBetween(c.line, c.open, c.close), c.field) << c.line;
}

TEST_F(ForumIndex, MissingPages)
{
    read(AnsweredAndUnanswered);
    ReadIndex(*g, {tree.dataRoot(), layout::ForumPage(3)});
    EXPECT_EQ(g->ForumTopicCount, 0) << "no topics of another page are left listed";

    read(AnsweredAndUnanswered);
    // The second reader reports a missing page: the failure's code, 0 when there is none.
    const auto failureOfSecondReader = [&](const Bytes &rest) {
        try {
            ReadIndex2(*g, {tree.dataRoot(), rest});
        } catch (const IoFailure &failure) {
            return failure.code();
        }
        return 0;
    };
    EXPECT_EQ(failureOfSecondReader(layout::ForumPage(7)), IoCode::FileNotFound);
    EXPECT_EQ(g->ForumTopicCount, 2) << "the page read before stays";
    EXPECT_EQ(failureOfSecondReader("\\nodoc\\7.htm"), IoCode::PathNotFound);
}

TEST_F(ForumIndex, SlotsBeyondTheReadKeepTheirText)
{
    read(AnsweredAndUnanswered);
    read(page({question("9", "Z"), reply("8", "Re"), End, End}));
    EXPECT_EQ(g->ForumTopicCount, 1);
    EXPECT_EQ(g->ForumTopics[2].Title, "Delta");
}

TEST_F(ForumIndex, MoreTopicsThanSlots)
{
    std::vector<Bytes> lines;
    for (int i = 1; i <= 1300; ++i) {
        lines.push_back(question(DecimalText(i), "T" + DecimalText(i)));
        lines.push_back(reply("r", "Re"));
        lines.push_back(End);
        lines.push_back(End);
    }
    const auto topics = read(page(lines));
    ASSERT_EQ(topics.size(), 1200u);
    EXPECT_EQ(topics.back().title, "T1200");
}

TEST(HtmlToStr, Entities)
{
    struct Case
    {
        Bytes text, decoded;
    } cases[] = {
        {"&amp;lt;", "<"},
        {"&amp;amp;", "&"},
        {"&amp;amp;amp;quot;", "\""},
        {"&nbsp;", " "},
        {"&AMP; &#38; &apos;", "&AMP; &#38; &apos;"},
        {"plain text", "plain text"},
        {"&lt;&gt;&quot;", "<>\""},
        {"&&amp;amp;;", "&&;"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HtmlToStr(c.text), c.decoded) << c.text;
}

// The one-pass decoding gives what replacing the leftmost entity again and again gives.
TEST(HtmlToStr, SameAsRepeatedReplaceOnce)
{
    const Bytes pieces[] = {"&",      "amp;",  "&amp;", "&lt;", "lt;", "&quot;", "quot;",
                            "&nbsp;", "nbsp;", "&gt;",  "gt;",  "a",   ";",      "x"};
    std::mt19937 random(936);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    for (int round = 0; round < 20000; ++round) {
        Bytes text;
        const int length = std::uniform_int_distribution<>(0, 12)(random);
        for (int i = 0; i < length; ++i)
            text += pieces[piece(random)];
        ASSERT_EQ(HtmlToStr(text), qmtest::DecodeEntitiesByDefinition(text)) << text;
    }
}
