// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// Forum index pages in the shape the forum saved them, for tests, benchmarks and fuzzers. A
// message's line links its message page and shows its title; each message's list item is
// closed by an end-marker line; a reply's item is nested inside its question's. Texts are
// passed through as given, in whatever encoding the caller writes the page in.
namespace qmtest::forum {

// `<li><a href="messages/<id>.html">title</a> - poster`, the title in <b> when `boldTitle`.
std::string MessageLine(std::string_view id, std::string_view title, bool boldTitle,
                        std::string_view poster);
// `<!--end: <id>-->`
std::string EndLine(std::string_view id);
// The lines, each ended by CR LF.
std::string Lines(const std::vector<std::string> &lines);

struct Topic
{
    std::string questionId, title, replyId; // no reply when replyId is empty
};

// A whole page: its topics in order, each with its first reply ("Re: " + title) nested, the
// titles in <b> on the pages that mark them so.
std::string IndexPage(int page, const std::vector<Topic> &topics);

} // namespace qmtest::forum
