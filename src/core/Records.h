// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <cstdint>

namespace qm {

// One topic of the forum archive.
struct LinkQues
{
    Bytes Title;      // entities already decoded
    Bytes QuestionId; // names the question's message page
    Bytes ReplyId;    // names the first reply's message page
};

// One item of the category collection.
struct GBQues
{
    Bytes Title;
    Bytes Summary;  // shown in the upper pane
    Bytes FileName; // the item's text file, without ".txt"
};

// One category.
struct GBStruct
{
    std::int32_t Count = 0; // built in: how many rows the list shows at most
    Bytes Name;             // drop-down entry and folder name
};

} // namespace qm
