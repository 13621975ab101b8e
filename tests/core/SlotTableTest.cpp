// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SlotTable.h"

#include "Records.h"

#include <gtest/gtest.h>

using namespace qm;

// Checks a table whose slots run from 1 to its capacity: unwritten slots read as empty records,
// indexes outside the range throw, and references stay good while other slots are written. Both
// the const and the writable access are tried.
TEST(SlotTable, SlotsNeverWrittenReadEmpty)
{
    SlotTable<GBQues, 230> table;
    table[3].Title = "third";
    // A const reference picks the reading operator, which must cope with slots nobody has made.
    const auto &read = table;
    EXPECT_EQ(read[3].Title, "third");
    EXPECT_EQ(read[1].Title, "");
    EXPECT_EQ(read[230].Summary, "");
    EXPECT_EQ(table[2].FileName, "");
}

TEST(SlotTable, SlotsOutsideTheTableFail)
{
    SlotTable<LinkQues, 1200> table;
    const auto &read = table;
    EXPECT_THROW(table[0], std::out_of_range);
    EXPECT_THROW(table[1201], std::out_of_range);
    EXPECT_THROW(read[-1], std::out_of_range);
    EXPECT_NO_THROW(table[1200]);
}

// A reader fills a slot through a reference while it writes the next ones.
TEST(SlotTable, ASlotStaysInPlaceWhileLaterSlotsAreWritten)
{
    SlotTable<LinkQues, 1200> table;
    LinkQues &first = table[1];
    // Copied while `first` refers into the original; writes to either table must not show in the
    // other.
    SlotTable<LinkQues, 1200> copy = table;
    for (int slot = 2; slot <= 1200; ++slot)
        table[slot].Title = "later";
    first.Title = "first";
    EXPECT_EQ(table[1].Title, "first");

    LinkQues &copied = copy[1];
    for (int slot = 2; slot <= 1200; ++slot)
        copy[slot].Title = "later";
    copied.ReplyId = "7";
    EXPECT_EQ(copy[1].ReplyId, "7");
    EXPECT_EQ(copy[1].Title, "");
    EXPECT_EQ(table[1].ReplyId, "");
}
