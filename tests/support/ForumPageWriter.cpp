// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForumPageWriter.h"

#include "CollectionLayout.h"

namespace qmtest::forum {

std::string MessageLine(std::string_view id, std::string_view title, bool boldTitle,
                        std::string_view poster)
{
    std::string shown(title);
    if (boldTitle)
        shown = "<b>" + shown + "</b>";
    return "<li><a href=\"messages/" + std::string(id) + ".html\">" + shown + "</a> - " +
           std::string(poster);
}

std::string EndLine(std::string_view id)
{
    return "<!--end: " + std::string(id) + "-->";
}

std::string Lines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

std::string IndexPage(int page, const std::vector<Topic> &topics)
{
    const bool bold = qm::layout::TitlesInBold(page);
    std::vector<std::string> lines{"<html><head><title>forum</title></head><body>", "<ul>"};
    for (const Topic &t : topics) {
        lines.push_back(MessageLine(t.questionId, t.title, bold, "Li"));
        if (!t.replyId.empty()) {
            lines.push_back("<ul>");
            lines.push_back(MessageLine(t.replyId, "Re: " + t.title, false, "Wu"));
            lines.push_back("</li>");
            lines.push_back(EndLine(t.replyId));
            lines.push_back("</ul>");
        }
        lines.push_back("</li>");
        lines.push_back(EndLine(t.questionId));
    }
    lines.push_back("</ul>");
    lines.push_back("</body></html>");
    return Lines(lines);
}

} // namespace qmtest::forum
