// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuiltSample.h"
#include "CategoryIndexReader.h"
#include "CollectionLayout.h"
#include "IoFailure.h"
#include "StrOps.h"
#include "WholeFile.h"
#include "global.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace qm;
using namespace qmtest;

namespace {

constexpr std::size_t ItemLimit = 1 << 20;

struct Tally
{
    int rich = 0;
    int hexEscapes = 0;
    int unicodeEscapes = 0;
    int crlf = 0;
    int lfOnly = 0;
};

// Every run of \'hh escapes must spell whole code page 936 characters.
void expectHexRunsDecode(const Bytes &rtf)
{
    Bytes run;
    const auto flush = [&] {
        if (!run.empty()) {
            EXPECT_TRUE(DecodeGbkStrictly(run)) << "a \\'hh run that is not GBK";
        }
        run.clear();
    };
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf.compare(i, 2, "\\'") == 0 && i + 3 < rtf.size()) {
            run.push_back(static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16)));
            i += 3;
        } else {
            flush();
        }
    }
    flush();
}

void expectRichText(const Bytes &rtf, Tally &tally)
{
    ++tally.rich;
    EXPECT_TRUE(rtf.starts_with("{\\rtf1"));
    EXPECT_NE(rtf.find("\\ansicpg936"), Bytes::npos);
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
    })) << "rich text writes its Chinese as escapes";
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            ADD_FAILURE() << "'}' without its '{'";
    }
    EXPECT_EQ(depth, 0);
    expectHexRunsDecode(rtf);
    tally.hexEscapes += rtf.find("\\'") != Bytes::npos;
    tally.unicodeEscapes += rtf.find("\\u") != Bytes::npos;
}

void expectPlainText(const Bytes &text, Tally &tally)
{
    EXPECT_FALSE(text.starts_with("{\\rtf"));
    const auto lf = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    const auto cr = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    const auto crlf = [&] {
        std::size_t n = 0;
        for (auto at = text.find("\r\n"); at != Bytes::npos; at = text.find("\r\n", at + 2))
            ++n;
        return n;
    }();
    EXPECT_TRUE(text.ends_with('\n'));
    EXPECT_EQ(cr, crlf) << "a CR outside CR LF";
    EXPECT_TRUE(crlf == 0 || crlf == lf) << "CR LF and LF mixed";
    (crlf == 0 ? tally.lfOnly : tally.crlf) += 1;
}

} // namespace

TEST(SampleCategories, EveryListedItemHasItsTextFile)
{
    const auto global = std::make_unique<Global>();
    Init(*global);
    const Bytes root = SampleDataRoot();
    Tally tally;
    for (int slot = 1; slot <= decltype(Global::Categories)::Capacity; ++slot) {
        const GBStruct &category = global->Categories[slot];
        SCOPED_TRACE("category slot " + std::to_string(slot));
        ReadIndex1(*global, {root, layout::CategoryIndex(category.Name)});
        EXPECT_GE(global->CategoryItemCount, 4);
        const int rows = std::min(global->CategoryItemCount, category.Count);
        std::set<Bytes> titles;
        for (int row = 1; row <= rows; ++row) {
            const GBQues &item = global->CategoryItems[row];
            SCOPED_TRACE("row " + std::to_string(row));
            ASSERT_FALSE(item.Title.empty());
            EXPECT_TRUE(titles.insert(item.Title).second) << "two items share one file";
            // The upper pane shows the title and, below it, the record's summary line.
            ASSERT_TRUE(item.Summary.starts_with(item.Title + "\r\n"));
            EXPECT_GT(item.Summary.size(), item.Title.size() + 2);
            std::optional<Bytes> text;
            try {
                text = ReadWholeFile({root, layout::ItemFile(category.Name, item.FileName)},
                                     ItemLimit);
            } catch (const IoFailure &failure) {
                FAIL() << "the item's file does not open: " << failure.what();
            }
            ASSERT_TRUE(text && !text->empty());
            if (text->starts_with("{\\rtf"))
                expectRichText(*text, tally);
            else
                expectPlainText(*text, tally);
        }
    }
    EXPECT_GE(tally.rich, 4);
    EXPECT_GE(tally.hexEscapes, 1);
    EXPECT_GE(tally.unicodeEscapes, 1);
    EXPECT_GE(tally.lfOnly, 3);
    EXPECT_GT(tally.crlf, tally.lfOnly + tally.rich);
}
