// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SourceText.h"

#include <string>
#include <vector>

// The source of one forum page: topics one after another, each a title and its posts.
//
//   @topic <title, written as it stands in the page's HTML>
//   @post <author>
//   body lines; a blank line between paragraphs
//   @post <author of the reply>
//   ...
//
// The first post is the question; each later one answers the post before it, so a third
// post is a reply to the first reply.
namespace qm::sample {

struct ForumPost
{
    SourcePlace place;
    std::string author;
    std::vector<std::string> body; // paragraphs divided by empty lines, none at either end
};

struct ForumTopic
{
    SourcePlace place;
    std::string title; // HTML text: entities as written
    std::vector<ForumPost> posts;
};

struct ForumPageSource
{
    int number = 0;
    std::vector<ForumTopic> topics;
};

ForumPageSource ParseForumPage(int number, const std::vector<SourceLine> &lines);

// Rejects a title that is not the HTML text of a plain title: markup characters, an '&'
// that starts none of &amp; &quot; &nbsp; &lt; &gt;, spaces at either end.
void CheckHtmlTitle(const std::string &title, const SourcePlace &place);

} // namespace qm::sample
