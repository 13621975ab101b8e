#include "CollectionFixture.h"

#include "CollectionLayout.h"

namespace qmbench {
namespace {

// A title of twenty Chinese characters in code page 936, with one entity.
const std::string Title = std::string(40, '\xB1') + " &amp; more";

std::string forumPage()
{
    std::string page = "<html><head><title>forum</title></head><body>\r\n<ul>\r\n";
    for (int i = 1; i <= 1200; ++i) {
        const std::string q = std::to_string(100000 + 2 * i), r = std::to_string(100001 + 2 * i);
        page += "<!--top: " + q + "--><li><a href=\"messages/" + q + ".html\">" + Title +
                "</a> - <b>poster</b> <i>2001-05-06</i>\r\n<ul>\r\n";
        page += "<!--top: " + r + "--><li><a href=\"messages/" + r + ".html\">Re: " + Title +
                "</a> - <b>helper</b> <i>2001-05-07</i>\r\n(<!--responses: " + r + "-->0)\r\n";
        page += "</li>\r\n<!--end: " + r + "-->\r\n</ul>\r\n</li>\r\n<!--end: " + q + "-->\r\n";
    }
    return page + "</ul>\r\n</body></html>\r\n";
}

std::string categoryIndex()
{
    std::string index;
    for (int i = 1; i <= 230; ++i) {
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
    : forumPage(qmbench::forumPage()), categoryIndex(qmbench::categoryIndex()),
      messagePage(qmbench::messagePage())
{
    forumPagePath = tree.put(qm::layout::ForumPage(qm::layout::LastBoldTitlePage + 1), forumPage);
    categoryIndexPath = tree.put(qm::layout::CategoryIndex("c"), categoryIndex);
    messagePagePath = tree.put(qm::layout::MessagePage(MessageId), messagePage);
}

} // namespace qmbench
