// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForumSource.h"

#include "Gbk.h"

#include <array>
#include <string_view>

namespace qm::sample {
namespace {

constexpr std::string_view TopicMark = "@topic ";
constexpr std::string_view PostMark = "@post ";

bool blank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string afterMark(const SourceLine &line, std::string_view mark)
{
    const std::string rest = line.text.substr(mark.size());
    if (blank(rest) || rest.front() == ' ' || rest.back() == ' ')
        throw BuildError(line.place, "\"" + std::string(mark) +
                                         "\" needs a text without "
                                         "spaces at either end");
    return rest;
}

// The page shows message text as it stands: markup would reach the pane as written, and
// these words are what the program's reader looks for in a message page.
void checkBodyLine(const SourceLine &line)
{
    if (line.text.find_first_of("<>&") != std::string::npos)
        throw BuildError(line.place, "message text may not hold '<', '>' or '&'");
    for (const std::string_view word : {"Follow Ups:", "Reply to:"})
        if (line.text.find(word) != std::string::npos)
            throw BuildError(line.place, "message text may not hold \"" + std::string(word) + "\"");
}

void checkAuthor(const std::string &author, const SourcePlace &place)
{
    if (author.find_first_of("<>&\"") != std::string::npos)
        throw BuildError(place, "an author's name may not hold markup characters");
}

void finishPost(ForumPost &post)
{
    while (!post.body.empty() && blank(post.body.back()))
        post.body.pop_back();
    if (post.body.empty())
        throw BuildError(post.place, "the post has no text");
}

} // namespace

void CheckHtmlTitle(const std::string &title, const SourcePlace &place)
{
    if (title.find_first_of("<>\"") != std::string::npos)
        throw BuildError(place, "write '<', '>' and '\"' in a title as &lt; &gt; &quot;");
    static constexpr std::array<std::string_view, 5> Entities = {"&amp;", "&quot;", "&nbsp;",
                                                                 "&lt;", "&gt;"};
    for (auto at = title.find('&'); at != std::string::npos; at = title.find('&', at + 1)) {
        bool known = false;
        for (const std::string_view entity : Entities)
            known = known || std::string_view(title).substr(at).starts_with(entity);
        if (!known)
            throw BuildError(place, "a title's '&' must start &amp; &quot; &nbsp; &lt; or &gt;");
    }
}

ForumPageSource ParseForumPage(int number, const std::vector<SourceLine> &lines)
{
    ForumPageSource page{number, {}};
    bool inBody = false;
    for (const SourceLine &line : lines) {
        ToGbk(line.text, line.place);
        if (line.text.starts_with(TopicMark)) {
            if (!page.topics.empty() && page.topics.back().posts.empty())
                throw BuildError(page.topics.back().place, "the topic has no post");
            if (inBody)
                finishPost(page.topics.back().posts.back());
            page.topics.push_back({line.place, afterMark(line, TopicMark), {}});
            CheckHtmlTitle(page.topics.back().title, line.place);
            inBody = false;
        } else if (line.text.starts_with(PostMark)) {
            if (page.topics.empty())
                throw BuildError(line.place, "a post before the first \"@topic\"");
            if (inBody)
                finishPost(page.topics.back().posts.back());
            ForumPost post{line.place, afterMark(line, PostMark), {}};
            checkAuthor(post.author, line.place);
            page.topics.back().posts.push_back(std::move(post));
            inBody = true;
        } else if (line.text.starts_with('@')) {
            throw BuildError(line.place, "unknown mark; a line starting with '@' must be "
                                         "\"@topic\" or \"@post\"");
        } else if (inBody) {
            checkBodyLine(line);
            std::vector<std::string> &body = page.topics.back().posts.back().body;
            const bool paragraphBreak = blank(line.text);
            // One empty line divides paragraphs; more say nothing more.
            if (!paragraphBreak)
                body.push_back(line.text);
            else if (!body.empty() && !body.back().empty())
                body.emplace_back();
        } else if (!blank(line.text)) {
            throw BuildError(line.place, "text outside a post");
        }
    }
    if (inBody)
        finishPost(page.topics.back().posts.back());
    if (!page.topics.empty() && page.topics.back().posts.empty())
        throw BuildError(page.topics.back().place, "the topic has no post");
    return page;
}

} // namespace qm::sample
