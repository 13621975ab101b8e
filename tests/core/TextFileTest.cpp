// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFile.h"

#include "PieceEdges.h"
#include "TempTree.h"
#include "WholeFile.h"

#include <gtest/gtest.h>
#include <vector>

using namespace qm;
using namespace std::string_literals;

namespace {

// Reads a file the way the readers do: an end-of-file test before each line.
std::vector<Bytes> linesOf(const Bytes &content)
{
    qmtest::TempTree tree;
    tree.write("f.txt", content);
    TextFile file({tree.dataRoot(), "\\f.txt"});
    std::vector<Bytes> lines;
    while (!file.Eof())
        lines.push_back(file.ReadLine());
    // Past the end: an empty line, as often as asked, and the test stays true.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(file.ReadLine(), "");
        EXPECT_TRUE(file.Eof());
    }
    return lines;
}

using Lines = std::vector<Bytes>;

} // namespace

TEST(TextFile, LineEnds)
{
    struct Case
    {
        const char *name;
        Bytes content;
        Lines lines;
    } cases[] = {
        {"empty file", "", {}},
        {"no final line end", "abc\r\ndef", {"abc", "def"}},
        {"final CR LF adds no line", "abc\r\n", {"abc"}},
        {"empty line before the end", "abc\r\n\r\n", {"abc", ""}},
        {"LF alone", "a\nb", {"a", "b"}},
        {"lone CR is dropped", "a\rb\n", {"ab"}},
        {"CR CR LF", "a\r\r\n", {"a"}},
        {"only a line end", "\n", {""}},
        {"NUL belongs to the line", "a\0b\nc"s, {"a\0b"s, "c"}},
        {"Ctrl-Z ends the file",
         "abc\r\n\x1A"
         "def\r\n",
         {"abc"}},
        {"Ctrl-Z inside a line",
         "ab\x1A"
         "cd\nef",
         {"ab"}},
        {"GBK trail bytes are not line ends", "\xB1\x5C\xB1\x0D\x0A", {"\xB1\x5C\xB1"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(linesOf(c.content), c.lines) << c.name;
}

TEST(TextFile, LongLinesAcrossTheBuffer)
{
    const Bytes thousand(1000, 'x');
    EXPECT_EQ(linesOf(thousand), Lines{thousand});

    // Lines and CR LF pairs that straddle the 64 KiB buffer edge.
    const Bytes big(200000, 'y');
    Bytes straddle(65535, 'a');
    EXPECT_EQ(linesOf(straddle + "\r\n" + big + "\r\nz"), (Lines{straddle, big, "z"}));
    EXPECT_EQ(linesOf(Bytes(65536, 'b') + "\x1A"
                                          "tail"),
              Lines{Bytes(65536, 'b')});
}

// A Ctrl-Z ends the file wherever a read piece puts it, inside a line or opening one: the
// lines are those of the file cut there, in a file of lines of every length, some with a lone
// CR, whose last byte is text.
TEST(TextFile, CtrlZAtEveryPieceEdge)
{
    Bytes content;
    for (std::size_t n = 0; content.size() < 2 * WholeFilePieceBytes + 1000; ++n)
        content += Bytes(n % 700, char('a' + n % 26)) + (n % 5 == 0 ? "\r" : "") + "\r\n";
    content += "end";
    for (const qmtest::PieceEdge &edge : qmtest::PieceEdges(content.size()))
        for (const bool opensLine : {false, true}) {
            const qmtest::CtrlZFile file = qmtest::CtrlZAt(content, edge.at, opensLine);
            EXPECT_EQ(linesOf(file.ended), linesOf(file.cut))
                << edge.name << (opensLine ? ", opening a line" : "");
        }
}

TEST(TextFile, EndTestConsumesNothing)
{
    qmtest::TempTree tree;
    tree.write("f.txt", "ab\r\n");
    TextFile file({tree.dataRoot(), "\\f.txt"});
    EXPECT_FALSE(file.Eof());
    EXPECT_FALSE(file.Eof());
    EXPECT_EQ(file.ReadLine(), "ab");
    EXPECT_TRUE(file.Eof());
    file.Close();
    EXPECT_TRUE(file.Eof());
}
