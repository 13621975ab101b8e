// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionLayout.h"
#include "CollectionPath.h"
#include "TempTree.h"

#include <string>

namespace qmbench {

// Generated collection files of the sizes the readers meet at most.
struct CollectionFixture
{
    CollectionFixture();

    qmtest::TempTree tree;
    std::string forumPage;     // 1200 answered topics, titles as the link text
    std::string categoryIndex; // 230 records
    std::string messagePage;   // about 1 MB of body

    // Where they lie; the forum page is one whose titles are the link text.
    static constexpr int ForumPageNumber = qm::layout::LastBoldTitlePage + 1;
    qm::CollectionPath forumPagePath, categoryIndexPath, messagePagePath;
    static constexpr const char *MessageId = "1";
};

} // namespace qmbench
