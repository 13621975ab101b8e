// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ForumSource.h"

#include <string>
#include <vector>

namespace qm::sample {

// A post's message number and when it was posted.
struct PostStamp
{
    int id = 0;
    std::string date; // 2001-03-05
    std::string time; // 08:14:09
};

// stamps[page][topic][post], indexed like the pages' topics and posts.
using ForumStamps = std::vector<std::vector<std::vector<PostStamp>>>;

// Numbers every post in the order a forum would have received them: the last page's last
// topic first, the first page's first topic last (the index lists the newest first), each
// topic's replies after its question. Times grow with the numbers and follow from the order
// alone, so the same source always gives the same pages.
ForumStamps StampForum(const std::vector<ForumPageSource> &pages);

} // namespace qm::sample
