// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageReader.h"

#include "CollectionLayout.h"
#include "IoFailure.h"
#include "TempTree.h"

#include <gtest/gtest.h>
#include <vector>

using namespace qm;
using namespace std::string_literals;

namespace {

Bytes page(const std::vector<Bytes> &lines)
{
    Bytes text;
    for (const Bytes &line : lines)
        text += line + "\r\n";
    return text;
}

// A reply to an earlier topic, with the header lines the reader counts.
const Bytes ReplyWithReference = page({
    "<title>any text:<p></title>",
    "Asked by Li:<p>",
    "Reply to: Old topic, by Wu:<p>",
    "How do I hide<br>",
    "a form?<p>",
    "<hr width=75%>",
    "Follow Ups:<br>",
});

class Message : public ::testing::Test
{
protected:
    std::optional<Bytes> read(const Bytes &content, MessagePart part)
    {
        tree.put(layout::MessagePage("m"), content);
        return ReadMessage(tree.dataRoot(), "m", part);
    }

    qmtest::TempTree tree;
};

} // namespace

TEST_F(Message, ReferenceLineNeverShown)
{
    // The reference line and its whole line break go; the body keeps its last byte.
    EXPECT_EQ(read(ReplyWithReference, MessagePart::Question), "How do I hide\r\na form?\r\n");
    EXPECT_EQ(read(ReplyWithReference, MessagePart::Reply), "How do I hide\r\na form?\r\n");
}

TEST_F(Message, BodyShapes)
{
    struct Case
    {
        const char *name;
        Bytes content;
        Bytes question, reply;
    } cases[] = {
        {"empty page", "", "", ""},
        {"page ends after its header lines", page({"1", "a:<p>", "b:<p>"}), "b:\r\n", ""},
        {"rule right after the header", page({"1", "a:<p>", "<hr>", "x"}), "", ""},
        {"header marker on line 1 is not counted", page({"x:<p>", "a:<p>", "body"}), "body", ""},
        {"a line with two markers is one header", page({"1", "a:<p>b:<p>", "c:<p>", "d"}),
         "c:\r\nd", "d"},
        {"source lines join without a break", page({"1", "a:<p>", "b:<p>", "abc", "def"}),
         "b:\r\nabcdef", "abcdef"},
        {"text before the rule is dropped", page({"1", "a:<p>", "b:<p>", "x", "y<hr"}), "b:\r\nx",
         "x"},
        {"Follow Ups ends the body", page({"1", "a:<p>", "b:<p>", "x", "Follow Ups:"}), "b:\r\nx",
         "x"},
        {"a break over a line end", page({"1", "h:<p>", "h:<p>", "x<b", "r>y"}), "h:\r\nx\r\ny",
         "x\r\ny"},
        {"a break begun before the rule's line stays as it was",
         page({"1", "h:<p>", "h:<p>", "x<b", "r>y<hr>"}), "h:\r\nx<b", "x<b"},
        {"break then paragraph", page({"1", "a:<p>", "b:<p>", "x<br><p>y"}), "b:\r\nx\r\n\r\ny",
         "x\r\n\r\ny"},
        {"other markup stays", page({"1", "h:<p>", "h:<p>", "<BR><P></p><b>&nbsp;"}),
         "h:\r\n<BR><P></p><b>&nbsp;", "<BR><P></p><b>&nbsp;"},
        {"spaces are kept", page({"1", "h:<p>", "h:<p>", "  a  "}), "h:\r\n  a  ", "  a  "},
        {"body runs to the last line", "1\r\nh:<p>\r\nh:<p>\r\nx\r\nlast", "h:\r\nxlast", "xlast"},
        {"Reply to without a colon before a break",
         page({"1", "h:<p>", "Reply to: nothing<br>", "x"}), "Reply to: nothing\r\nx", ""},
        {"Reply to inside the question's own words",
         page({"1", "h:<p>", "I read Reply to: it:<br>then", "more"}), "thenmore", ""},
        {"the reply keeps its reference", page({"1", "h:<p>", "h2:<p>", "Reply to: a:<br>b"}),
         "Reply to: a:\r\nb", "Reply to: a:\r\nb"},
        {"NUL bytes stay", page({"1", "h:<p>", "h:<p>", "a\0b"s}), "h:\r\na\0b"s, "a\0b"s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(read(c.content, MessagePart::Question), c.question) << c.name;
        EXPECT_EQ(read(c.content, MessagePart::Reply), c.reply) << c.name;
    }
}

TEST_F(Message, Ids)
{
    struct Case
    {
        Bytes id, fileId;
    } cases[] = {
        {"12345", "12345"},
        {"123456", "123456"},
        {"123456789", "123456789"},
        {"messages/123456", "123456"},
        {"messages\\42", "42"},
        {"x/messages/7", "7"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MessageFileId(c.id), c.fileId) << c.id;
}

TEST_F(Message, PagesThatCannotBeOpened)
{
    tree.put(layout::MessagePage(""), page({"1", "h:<p>", "h:<p>", "empty id"}));
    EXPECT_EQ(ReadMessage(tree.dataRoot(), "404", MessagePart::Question), std::nullopt);
    EXPECT_EQ(ReadMessage(tree.dataRoot(), "..\\..\\x", MessagePart::Reply), std::nullopt);
    tree.mkdir(layout::RelativeUtf8(layout::MessagePage("dir")));
    EXPECT_EQ(ReadMessage(tree.dataRoot(), "dir", MessagePart::Reply), std::nullopt);
}
