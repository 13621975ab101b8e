// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionFixture.h"

#include "CollectionLayout.h"
#include "ForumPageWriter.h"
#include "global.h"

namespace qmbench {
namespace {

// The largest page and index the tables hold.
constexpr int ForumTopics = decltype(qm::Global::ForumTopics)::Capacity;
constexpr int CategoryItems = decltype(qm::Global::CategoryItems)::Capacity;

// A title of twenty Chinese characters in code page 936, with one entity.
const std::string Title = std::string(40, '\xB1') + " &amp; more";

std::string forumPage(int number)
{
    std::vector<qmtest::forum::Topic> topics;
    for (int i = 1; i <= ForumTopics; ++i)
        topics.push_back({std::to_string(100000 + 2 * i), Title, std::to_string(100001 + 2 * i)});
    return qmtest::forum::IndexPage(number, topics);
}

std::string categoryIndex()
{
    std::string index;
    for (int i = 1; i <= CategoryItems; ++i) {
        index += std::to_string(i) + "," + Title.substr(0, 20) + std::to_string(i) + ",x\r\n";
        for (int line = 0; line < 6; ++line)
            index += std::string(60, '\xC4') + "\r\n";
        index += "<END>\r\n";
    }
    return index;
}

std::string messagePage()
{
    std::string page = "<html><head><title>message</title></head><body>\r\n";
    page += "Posted by poster on 2001-05-06:<p>\r\n";
    while (page.size() < (1u << 20))
        page += std::string(70, '\xCE') + "<br>\r\n";
    return page + "<hr width=75%>\r\nFollow Ups:<br>\r\n</body></html>\r\n";
}

} // namespace

CollectionFixture::CollectionFixture()
    : forumPage(qmbench::forumPage(CollectionFixture::ForumPageNumber)),
      categoryIndex(qmbench::categoryIndex()), messagePage(qmbench::messagePage())
{
    forumPagePath = tree.put(qm::layout::ForumPage(ForumPageNumber), forumPage);
    categoryIndexPath = tree.put(qm::layout::CategoryIndex("c"), categoryIndex);
    messagePagePath = tree.put(qm::layout::MessagePage(MessageId), messagePage);
}

} // namespace qmbench
