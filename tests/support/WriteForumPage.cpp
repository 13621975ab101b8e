// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// write_forum_page PAGE TOPIC...: prints forum index page PAGE through the shared page writer,
// for the tests written in shell. Each TOPIC is "QUESTION-ID:REPLY-ID:TITLE" (no reply when
// REPLY-ID is empty); the texts pass through in the arguments' own encoding.
#include "ForumPageWriter.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

bool ParseTopic(std::string_view text, qmtest::forum::Topic &topic)
{
    const auto first = text.find(':');
    const auto second = first == text.npos ? text.npos : text.find(':', first + 1);
    if (second == text.npos || first == 0)
        return false;
    topic.questionId = text.substr(0, first);
    topic.replyId = text.substr(first + 1, second - first - 1);
    topic.title = text.substr(second + 1);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int page = 0;
    const std::string_view pageText = argc > 1 ? argv[1] : "";
    const auto parsed = std::from_chars(pageText.data(), pageText.data() + pageText.size(), page);
    if (argc < 2 || parsed.ec != std::errc() || parsed.ptr != pageText.data() + pageText.size()) {
        std::fputs("usage: write_forum_page PAGE QUESTION-ID:REPLY-ID:TITLE...\n", stderr);
        return 2;
    }
    std::vector<qmtest::forum::Topic> topics;
    for (int i = 2; i < argc; ++i) {
        qmtest::forum::Topic topic;
        if (!ParseTopic(argv[i], topic)) {
            std::fprintf(stderr, "write_forum_page: not a topic: %s\n", argv[i]);
            return 2;
        }
        topics.push_back(std::move(topic));
    }
    const std::string text = qmtest::forum::IndexPage(page, topics);
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
