// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuiltSample.h"
#include "CollectionLayout.h"
#include "ForumIndexReader.h"
#include "MessageReader.h"
#include "StrOps.h"
#include "global.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace qm;
using namespace qmtest;

namespace {

constexpr BytesView LinkPrefix = "<li><a href=\"messages/";
constexpr BytesView LinkSuffix = ".html\">";

void readPage(Global &global, int page)
{
    const CollectionPath path{SampleDataRoot(), layout::ForumPage(page)};
    if (layout::TitlesInBold(page))
        ReadIndex(global, path);
    else
        ReadIndex2(global, path);
}

// What a pane shows must be the message alone: no markup the reader leaves behind, no
// header, no blank edge.
void expectCleanPaneText(const std::optional<Bytes> &text, const Bytes &id)
{
    SCOPED_TRACE("message " + id);
    ASSERT_TRUE(text) << "the message page does not open";
    ASSERT_FALSE(text->empty());
    for (const BytesView left :
         {"<br>", "<p>", "<hr", "<a ", "<b>", "&nbsp;", "Follow Ups", "Reply to", ":\r\n"})
        EXPECT_EQ(Pos(left, *text), 0) << "\"" << left << "\" is in the pane text";
    EXPECT_GT(static_cast<unsigned char>(text->front()), ' ');
    EXPECT_GT(static_cast<unsigned char>(text->back()), ' ');
}

// The title a message page gives in its head, entities decoded.
Bytes messageTitle(const Bytes &id)
{
    const std::string page =
        ReadBytes(SampleRuntimeDir() / layout::RelativeUtf8(layout::MessagePage(id)));
    return HtmlToStr(FieldBetween(SplitLines(page).front(), "<title>", "</title>"));
}

struct ItemLine
{
    Bytes id;
    Bytes line;
};

std::vector<ItemLine> itemLines(int page)
{
    std::vector<ItemLine> items;
    const auto file = SampleRuntimeDir() / layout::RelativeUtf8(layout::ForumPage(page));
    for (const std::string &line : SplitLines(ReadBytes(file)))
        if (Pos("<li>", line))
            items.push_back({FieldBetween(line, LinkPrefix, LinkSuffix), line});
    return items;
}

class SampleForum : public ::testing::Test
{
protected:
    std::unique_ptr<Global> global = std::make_unique<Global>();
};

} // namespace

TEST_F(SampleForum, EveryPageListsAnsweredTopicsWhoseMessagesRead)
{
    const Bytes root = SampleDataRoot();
    std::set<Bytes> titles;
    for (int page = 1; page <= layout::ForumPageCount; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        readPage(*global, page);
        EXPECT_GE(global->ForumTopicCount, 8);
        for (int slot = 1; slot <= global->ForumTopicCount; ++slot) {
            const LinkQues &topic = global->ForumTopics[slot];
            SCOPED_TRACE("slot " + std::to_string(slot));
            EXPECT_FALSE(Trim(topic.Title).empty());
            // A page read with the wrong title markers, or a title escaped twice, shows here.
            for (const BytesView markup :
                 {"<b>", "</b>", "</a>", "&amp;", "&quot;", "&lt;", "&gt;", "&nbsp;"})
                EXPECT_EQ(Pos(markup, topic.Title), 0) << topic.Title;
            EXPECT_TRUE(titles.insert(topic.Title).second) << "title listed twice";
            ASSERT_FALSE(topic.QuestionId.empty());
            ASSERT_FALSE(topic.ReplyId.empty());
            EXPECT_NE(topic.QuestionId, topic.ReplyId);
            const std::optional<Bytes> question = ShowInfoText(root, topic.QuestionId);
            const std::optional<Bytes> reply = ShowInfo2Text(root, topic.ReplyId);
            expectCleanPaneText(question, topic.QuestionId);
            expectCleanPaneText(reply, topic.ReplyId);
            EXPECT_NE(question, reply);
            // The list and the message pages name the topic alike: a page read with the
            // wrong title markers lists some other field of its item lines.
            EXPECT_EQ(messageTitle(topic.QuestionId), topic.Title);
            EXPECT_EQ(messageTitle(topic.ReplyId), "Re: " + topic.Title);
        }
    }
}

TEST_F(SampleForum, ListedTitlesCarryTheDecodedEntities)
{
    std::set<char> seen;
    for (int page = 1; page <= layout::ForumPageCount; ++page) {
        readPage(*global, page);
        for (int slot = 1; slot <= global->ForumTopicCount; ++slot)
            for (const char c : global->ForumTopics[slot].Title)
                if (c == '&' || c == '"' || c == '<' || c == '>')
                    seen.insert(c);
    }
    EXPECT_EQ(seen, (std::set<char>{'&', '"', '<', '>'}));
}

TEST_F(SampleForum, EveryItemLineLinksAnExistingMessage)
{
    // Item lines the list passes over are topics without replies (their page has one header
    // line, so it shows no reply) and replies to replies (two header lines).
    const Bytes root = SampleDataRoot();
    int unanswered = 0;
    int deeperReplies = 0;
    bool nbspInTitles = false;
    for (int page = 1; page <= layout::ForumPageCount; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        readPage(*global, page);
        std::set<Bytes> listed;
        for (int slot = 1; slot <= global->ForumTopicCount; ++slot) {
            listed.insert(global->ForumTopics[slot].QuestionId);
            listed.insert(global->ForumTopics[slot].ReplyId);
        }
        for (const ItemLine &item : itemLines(page)) {
            EXPECT_TRUE(item.line.starts_with(LinkPrefix)) << item.line;
            nbspInTitles = nbspInTitles || Pos("&nbsp;", item.line);
            const std::optional<Bytes> asQuestion = ShowInfoText(root, item.id);
            ASSERT_TRUE(asQuestion) << "no message page for " << item.id;
            if (listed.contains(item.id))
                continue;
            const std::optional<Bytes> asReply = ShowInfo2Text(root, item.id);
            ASSERT_TRUE(asReply);
            if (asReply->empty())
                ++unanswered;
            else
                ++deeperReplies;
        }
    }
    EXPECT_GE(unanswered, 3);
    EXPECT_GE(deeperReplies, 3);
    EXPECT_TRUE(nbspInTitles);
}
