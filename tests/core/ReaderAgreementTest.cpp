// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fast readers against the plain ones of ReferenceReaders on random files: the same
// tables and texts whatever the lines hold, stray CRs inside markers, Ctrl-Z and NUL bytes
// included.
#include "CategoryIndexReader.h"
#include "CollectionLayout.h"
#include "ForumIndexReader.h"
#include "ForumPageWriter.h"
#include "MessageReader.h"
#include "PieceEdges.h"
#include "ReferenceReaders.h"
#include "TempTree.h"
#include "WholeFile.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

using namespace qm;
using namespace std::string_literals;

namespace {

// The bytes the line rules treat apart, and plain text.
const std::vector<Bytes> LinePieces = {"\r\n",
                                       "\r\n",
                                       "\r\n",
                                       "\n",
                                       "\n",
                                       "\r",
                                       "\r\r\n",
                                       "\x1A",
                                       "\0"s,
                                       "  ",
                                       "\t",
                                       "abc",
                                       "\xB1\xEA\xD7\xBC",
                                       "12345"};

std::vector<Bytes> withLinePieces(std::vector<Bytes> pieces)
{
    pieces.insert(pieces.end(), LinePieces.begin(), LinePieces.end());
    return pieces;
}

// Pieces of each format, whole, broken by a stray CR, or split where a line end may join them.
const std::vector<Bytes> ForumPieces = withLinePieces({"<li>",
                                                       "<li><a href=\"messages/",
                                                       ".html\">",
                                                       "</a>",
                                                       "<b>",
                                                       "</b>",
                                                       "<!--end: 7-->",
                                                       "<!--e\rnd:",
                                                       "<l\ri>",
                                                       "<li\r>",
                                                       "<l",
                                                       "i>",
                                                       "&amp;",
                                                       "&lt;",
                                                       "&quot;",
                                                       "&nbsp;",
                                                       "&gt;",
                                                       "amp;",
                                                       "&",
                                                       "messages/"});
const std::vector<Bytes> CategoryPieces =
    withLinePieces({"END>", "EN\rD>", "<END>", "EN", "D>", ",", ", ,", "1,"});
const std::vector<Bytes> MessagePieces =
    withLinePieces({":<p>", ":<\rp>", "<hr", "<h\rr", "Follow Ups:", "Follow\r Ups:", "<br>",
                    "<b\rr>", "<p>", "<b", "r>", "<", "p>", "Reply to:", "Rep", "ly to:", ":"});
// Tags and markers in parts, so that they often run over line ends and end lines.
const std::vector<Bytes> MessageParts = {
    "<",     "<b",        "br>",   "r>",   "p>", "<hr",  "h",  "Follow Ups:", "Follow",
    " Ups:", "Reply to:", "Reply", " to:", "x",  "\r\n", "\n", "\r",          ":<p>\r\n"};

Bytes randomFile(std::mt19937 &random, const std::vector<Bytes> &pieces)
{
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    const int length = std::uniform_int_distribution<>(0, 120)(random);
    Bytes text;
    for (int i = 0; i < length; ++i)
        text += pieces[piece(random)];
    // Ctrl-Z is common among the pieces; most files should run to their end.
    if (random() % 4 != 0)
        std::erase(text, '\x1A');
    return text;
}

// A file as a failure shows it: whole when it is short.
std::string shown(const Bytes &content)
{
    constexpr std::size_t Shown = 2000;
    if (content.size() <= Shown)
        return testing::PrintToString(content);
    return testing::PrintToString(content.substr(0, Shown)) + "... of " +
           std::to_string(content.size()) + " bytes";
}

// Each check reads `content` with the fast reader and `plain`, by default the same file, with
// the plain one.
class ReaderAgreement : public ::testing::Test
{
protected:
    void expectSameForum(const Bytes &content, const Bytes *plain = nullptr)
    {
        const CollectionPath page = tree.put(layout::ForumPage(1), content);
        const CollectionPath other = plain ? tree.put(layout::ForumPage(2), *plain) : page;
        for (const bool linkTitles : {false, true}) {
            linkTitles ? ReadIndex2(*fast, page) : ReadIndex(*fast, page);
            qmref::ReadForumPage(*slow, other, linkTitles);
            ASSERT_EQ(fast->ForumTopicCount, slow->ForumTopicCount) << shown(content);
            for (int slot = 1; slot <= decltype(Global::ForumTopics)::Capacity; ++slot) {
                const LinkQues &a = fast->ForumTopics[slot], &b = slow->ForumTopics[slot];
                ASSERT_EQ(std::tie(a.Title, a.QuestionId, a.ReplyId),
                          std::tie(b.Title, b.QuestionId, b.ReplyId))
                    << "slot " << slot << " of " << shown(content);
            }
        }
    }

    void expectSameCategory(const Bytes &content, const Bytes *plain = nullptr)
    {
        const CollectionPath index = tree.put(layout::CategoryIndex("c"), content);
        const CollectionPath other = plain ? tree.put(layout::CategoryIndex("d"), *plain) : index;
        ReadIndex1(*fast, index);
        qmref::ReadCategoryIndex(*slow, other);
        ASSERT_EQ(fast->CategoryItemCount, slow->CategoryItemCount) << shown(content);
        for (int slot = 1; slot <= decltype(Global::CategoryItems)::Capacity; ++slot) {
            const GBQues &a = fast->CategoryItems[slot], &b = slow->CategoryItems[slot];
            ASSERT_EQ(std::tie(a.Title, a.FileName, a.Summary),
                      std::tie(b.Title, b.FileName, b.Summary))
                << "slot " << slot << " of " << shown(content);
        }
    }

    void expectSameMessage(const Bytes &content, const Bytes *plain = nullptr)
    {
        tree.put(layout::MessagePage("m"), content);
        tree.put(layout::MessagePage("n"), plain ? *plain : content);
        for (const MessagePart part : {MessagePart::Question, MessagePart::Reply})
            ASSERT_EQ(ReadMessage(tree.dataRoot(), "m", part),
                      qmref::ReadMessage(tree.dataRoot(), "n", part))
                << shown(content);
    }

    qmtest::TempTree tree;
    std::unique_ptr<Global> fast = std::make_unique<Global>();
    std::unique_ptr<Global> slow = std::make_unique<Global>();
};

Bytes topic(int i, std::mt19937 &random)
{
    const Bytes q = std::to_string(2 * i), r = std::to_string(2 * i + 1);
    std::vector<std::string> lines{
        qmtest::forum::MessageLine(q, "T" + q + " &amp;lt;", true, "Li")};
    if (random() % 8 != 0)
        lines.push_back(qmtest::forum::MessageLine(r, "Re", false, "Wu"));
    const int ends = std::uniform_int_distribution<>(0, 3)(random);
    for (int e = 0; e < ends; ++e)
        lines.push_back(random() % 16 == 0 ? "<!--e\rnd: x-->" : qmtest::forum::EndLine("x"));
    return qmtest::forum::Lines(lines);
}

Bytes pick(std::mt19937 &random, const std::vector<Bytes> &pieces)
{
    return pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
}

// A line the forum may have written, or one a byte or piece away from that: the readers cut
// lines of the plain shape where they lie and must agree with the line rules everywhere near.
Bytes forumLine(std::mt19937 &random)
{
    const auto chance = [&](int in) { return random() % in == 0; };
    Bytes id;
    for (int digits = int(random() % 8); digits > 0; --digits)
        id += char('0' + random() % 10);
    if (chance(8))
        id.insert(random() % (id.size() + 1), pick(random, {".", "\r", "x", ".html"}));
    Bytes title;
    for (int part = int(random() % 5); part > 0; --part)
        title += pick(random, {"abc", "\xB1\xEA", "&amp;", "&lt;", "<", "</a>", "</b>", "<b>", "\r",
                               " ", "&"});
    Bytes line;
    switch (random() % 6) {
    case 0:
    case 1:
        line = qmtest::forum::MessageLine(id, title, chance(2), chance(8) ? "<li>x" : "Li");
        break;
    case 2:
    case 3:
        line = qmtest::forum::EndLine(id);
        break;
    default:
        line = pick(random, {"<ul>", "</li>", "</ul>", ""});
    }
    if (chance(6))
        line.insert(random() % (line.size() + 1), pick(random, ForumPieces));
    return line + pick(random, {"\r\n", "\r\n", "\r\n", "\n", "\r\r\n"});
}

// Files of each format a little over two of the whole-file reader's pieces, every byte of
// which shows in what the readers give: records of long lines all the way, fewer than the
// tables' slots, and a last byte that counts.

// Answered topics of long titles, then an item line that would commit the last of them and
// one byte: the line is examined only when that byte is read.
Bytes longForumPage(std::size_t size)
{
    std::vector<std::string> lines{"<ul>"};
    for (std::size_t i = 0, bytes = 0; bytes < size; ++i) {
        const std::string q = std::to_string(2 * i), r = std::to_string(2 * i + 1);
        for (std::string line :
             {qmtest::forum::MessageLine(q, Bytes(400, char('a' + i % 26)), true, "Li"),
              qmtest::forum::MessageLine(r, "Re", false, "Wu"), qmtest::forum::EndLine(r),
              qmtest::forum::EndLine(q)}) {
            bytes += line.size() + 2;
            lines.push_back(std::move(line));
        }
    }
    lines.push_back(qmtest::forum::MessageLine("last", "Last", true, "Li"));
    return qmtest::forum::Lines(lines) + "x";
}

// Records of one long body line each, which is the summary; the last has no end line.
Bytes longCategoryIndex(std::size_t size)
{
    Bytes index;
    for (int i = 1; index.size() < size; ++i)
        index += std::to_string(i) + ",Item " + std::to_string(i) + "\r\n" +
                 Bytes(2450, char('a' + i % 26)) + "\r\nEND>\r\n";
    return index + "999,Last\r\nlast body";
}

// A body that no marker ends, in lines of every length with stray CRs and now and then a
// break, which the plain reader replaces one at a time from the start.
Bytes longMessage(std::size_t size)
{
    Bytes page = "<html>\r\nAsked by Li:<p>\r\nIn answer to Wu:<p>\r\n";
    for (int i = 0; page.size() < size; ++i)
        page += Bytes(std::size_t(i % 300), char('a' + i % 26)) + (i % 100 ? "" : "<br>") +
                (i % 7 ? "" : "\r") + "\r\n";
    return page + "end";
}

} // namespace

TEST_F(ReaderAgreement, RandomForumLines)
{
    std::mt19937 random(7);
    for (int round = 0; round < 1500; ++round) {
        Bytes page;
        for (int line = std::uniform_int_distribution<>(0, 40)(random); line > 0; --line)
            page += forumLine(random);
        expectSameForum(page);
    }
}

// Random files of each format's pieces, whole and broken.
TEST_F(ReaderAgreement, RandomFiles)
{
    using Check = std::function<void(const Bytes &)>;
    const Check forum = [this](const Bytes &file) { expectSameForum(file); };
    const Check category = [this](const Bytes &file) { expectSameCategory(file); };
    const Check message = [this](const Bytes &file) { expectSameMessage(file); };
    const struct
    {
        const char *name;
        const std::vector<Bytes> &pieces;
        const Check &check;
        unsigned seed;
        int rounds;
    } formats[] = {
        {"forum pages", ForumPieces, forum, 1, 1500},
        {"category indexes", CategoryPieces, category, 2, 1500},
        {"message pages", MessagePieces, message, 3, 1500},
        {"message parts over line ends", MessageParts, message, 6, 3000},
    };
    for (const auto &format : formats) {
        SCOPED_TRACE(format.name);
        std::mt19937 random(format.seed);
        for (int round = 0; round < format.rounds; ++round)
            format.check(randomFile(random, format.pieces));
    }
}

// Pages of well-formed topics, some dropped, some without a reply, past the table's 1200
// slots; then a shorter page over what the long one left.
TEST_F(ReaderAgreement, LongForumPages)
{
    std::mt19937 random(4);
    for (int round = 0; round < 6; ++round) {
        Bytes page = "<ul>\r\n";
        const int topics = round % 2 == 0 ? 2500 : 300;
        for (int i = 0; i < topics; ++i)
            page += topic(i, random);
        expectSameForum(page);
    }
}

TEST_F(ReaderAgreement, LongCategoryIndexes)
{
    std::mt19937 random(5);
    Bytes index;
    for (int i = 0; i < 400; ++i) {
        index += std::to_string(i) + ",Item " + std::to_string(i) + "\r\n";
        for (int line = std::uniform_int_distribution<>(0, 3)(random); line > 0; --line)
            index += "body " + std::to_string(line) + (random() % 10 == 0 ? "\r" : "") + "\r\n";
        index += "<END>\r\n";
    }
    expectSameCategory(index);
    expectSameCategory(index + "\r\n  \r\n\t\r\n");
}

// A Ctrl-Z ends the file wherever a read piece puts it, inside a line or opening one: at each
// piece's edge the fast readers give what the plain ones give for the file cut there, and for
// the same file. (No forum page shows its last byte: the line that ends the file is never
// examined.)
TEST_F(ReaderAgreement, CtrlZAtEveryPieceEdge)
{
    using Check = std::function<void(const Bytes &, const Bytes *)>;
    const Check forum = [this](const Bytes &f, const Bytes *p) { expectSameForum(f, p); };
    const Check category = [this](const Bytes &f, const Bytes *p) { expectSameCategory(f, p); };
    const Check message = [this](const Bytes &f, const Bytes *p) { expectSameMessage(f, p); };
    const std::size_t size = 2 * WholeFilePieceBytes + 1000;
    const struct
    {
        const char *name;
        Bytes content;
        const Check &check;
    } formats[] = {
        {"forum page", longForumPage(size), forum},
        {"category index", longCategoryIndex(size), category},
        {"message page", longMessage(size), message},
    };
    for (const auto &format : formats)
        for (const qmtest::PieceEdge &edge : qmtest::PieceEdges(format.content.size()))
            for (const bool opensLine : {false, true}) {
                SCOPED_TRACE(std::string(format.name) + ", Ctrl-Z at " + edge.name +
                             (opensLine ? ", opening a line" : ""));
                fast = std::make_unique<Global>(); // each case on empty tables
                slow = std::make_unique<Global>();
                const qmtest::CtrlZFile file = qmtest::CtrlZAt(format.content, edge.at, opensLine);
                format.check(file.ended, &file.cut);
                format.check(file.ended, nullptr);
            }
}
