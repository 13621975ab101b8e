// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForumPages.h"

namespace qm::sample {
namespace {

constexpr const char *ForumName = "桌面与数据库编程问答";
constexpr const char *Rule = "<hr size=5 width=80%>";

class Lines
{
public:
    Lines &operator<<(const std::string &line)
    {
        text_ += line + "\r\n";
        return *this;
    }
    std::string text() const { return text_; }

private:
    std::string text_;
};

std::string pageLink(int number, const std::string &label)
{
    return "[ <a href=\"" + std::to_string(number) + ".htm\">" + label + "</a> ]";
}

std::string postTitle(const ForumTopic &topic, std::size_t post)
{
    return post == 0 ? topic.title : "Re: " + topic.title;
}

std::string shortTime(const PostStamp &stamp)
{
    return stamp.date + " " + stamp.time.substr(0, 5);
}

std::string itemLine(const ForumTopic &topic, const std::vector<PostStamp> &stamps,
                     std::size_t post, bool boldTitles)
{
    const std::string link =
        "<li><a href=\"messages/" + std::to_string(stamps[post].id) + ".html\">";
    const std::string &author = topic.posts[post].author;
    const std::string when = " <i>" + shortTime(stamps[post]) + "</i>";
    if (!boldTitles)
        return link + postTitle(topic, post) + "</a> - <b>" + author + "</b>" + when;
    if (post == 0)
        return link + "<b>" + topic.title + "</b></a> - " + author + when;
    return link + postTitle(topic, post) + "</a> - " + author + when;
}

// Each message's list item opens a nested list for its answer; a message ends with its
// marker after the answers it has.
void writeTopic(Lines &out, const ForumTopic &topic, const std::vector<PostStamp> &stamps,
                bool boldTitles)
{
    const std::size_t count = topic.posts.size();
    for (std::size_t post = 0; post < count; ++post) {
        out << itemLine(topic, stamps, post, boldTitles);
        if (post + 1 < count)
            out << "<ul>";
    }
    for (std::size_t post = count; post-- > 0;) {
        out << "<!--end: " + std::to_string(stamps[post].id) + "-->";
        if (post > 0)
            out << "</ul>";
    }
}

std::string navigation(int number)
{
    std::string bar = "<center>" + pageLink(1, "第一页");
    if (number > 1)
        bar += " " + pageLink(number - 1, "上一页");
    if (number < layout::ForumPageCount)
        bar += " " + pageLink(number + 1, "下一页");
    return bar + " " + pageLink(layout::ForumPageCount, "最后一页") + "</center>";
}

std::string postedBy(const ForumPost &post, const PostStamp &stamp)
{
    return post.author + " 于 " + stamp.date + " " + stamp.time;
}

} // namespace

std::string ForumIndexPageText(const ForumPageSource &page,
                               const std::vector<std::vector<PostStamp>> &stamps)
{
    const std::string number = std::to_string(page.number);
    Lines out;
    out << "<html><head><title>" + std::string(ForumName) + " - 第 " + number + " 页</title>";
    out << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"></head>";
    out << "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000C0\" vlink=\"#600080\">";
    out << "<center><h1>" + std::string(ForumName) + "</h1></center>";
    out << navigation(page.number);
    out << Rule;
    out << "<ul>";
    for (std::size_t t = 0; t < page.topics.size(); ++t)
        writeTopic(out, page.topics[t], stamps[t], layout::TitlesInBold(page.number));
    out << "</ul>";
    out << Rule;
    out << navigation(page.number);
    out << "<center>第 " + number + " 页，共 " + std::to_string(layout::ForumPageCount) +
               " 页</center>";
    out << "</body></html>";
    return out.text();
}

std::string MessagePageText(const ForumTopic &topic, const std::vector<PostStamp> &stamps,
                            std::size_t post, int pageNumber)
{
    const std::string title = postTitle(topic, post);
    const ForumPost &message = topic.posts[post];
    Lines out;
    out << "<html><head><title>" + title + "</title></head>";
    out << "<body bgcolor=\"#FFFFFF\" text=\"#000000\">";
    out << "<center><h1>" + title + "</h1></center>";
    out << "<center>[ <a href=\"#followups\">跟帖</a> ] [ <a href=\"../" +
               std::to_string(pageNumber) + ".htm\">返回第 " + std::to_string(pageNumber) +
               " 页</a> ]</center>";
    out << Rule;
    out << "<p>";
    // The header lines end in ":<p>"; the reader counts them to find the body.
    out << "发帖人: <b>" + message.author + "</b> 于 " + stamps[post].date + " " +
               stamps[post].time + ":<p>";
    if (post > 0)
        out << "Reply to: <a href=\"" + std::to_string(stamps[post - 1].id) + ".html\">" +
                   postTitle(topic, post - 1) + "</a> - " +
                   postedBy(topic.posts[post - 1], stamps[post - 1]) + ":<p>";
    // Only "<br>" and "<p>" become line breaks in the pane; the last line has neither, so
    // the text ends where the message does.
    const std::vector<std::string> &body = message.body;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i].empty())
            out << "<p>";
        else
            out << (i + 1 < body.size() ? body[i] + "<br>" : body[i]);
    }
    out << Rule;
    out << "<p><a name=\"followups\">Follow Ups:</a><br>";
    out << "<ul>";
    if (post + 1 < topic.posts.size())
        out << "<li><a href=\"" + std::to_string(stamps[post + 1].id) + ".html\">" +
                   postTitle(topic, post + 1) + "</a> <b>" + topic.posts[post + 1].author +
                   "</b> <i>" + shortTime(stamps[post + 1]) + "</i>";
    out << "</ul>";
    out << Rule;
    out << "</body></html>";
    return out.text();
}

} // namespace qm::sample
