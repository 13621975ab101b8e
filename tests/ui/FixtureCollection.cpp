#include "FixtureCollection.h"

#include "JpegCodec.h"
#include "TextCodec.h"

namespace qmtest {

std::string FixtureCollection::gbk(const std::string &utf8)
{
    return qm::EncodeGbk(qm::FromUtf8(utf8));
}

void FixtureCollection::writeForumPage(int page, const std::vector<Topic> &topics) const
{
    const bool bold = page <= 5;
    std::string html = "<html><head><title>forum</title></head><body>\r\n<ul>\r\n";
    for (const Topic &t : topics) {
        const std::string title = bold ? "<b>" + t.title + "</b>" : t.title;
        html += "<li><a href=\"messages/" + t.questionId + ".html\">" + title + "</a> - Li\r\n";
        html += "<ul>\r\n";
        html += "<li><a href=\"messages/" + t.replyId + ".html\">Re: " + t.title + "</a> - Wu\r\n";
        html += "</li>\r\n<!--end: " + t.replyId + "-->\r\n</ul>\r\n";
        html += "</li>\r\n<!--end: " + t.questionId + "-->\r\n";
    }
    html += "</ul>\r\n</body></html>\r\n";
    write("doc/" + std::to_string(page) + ".htm", gbk(html));
}

void FixtureCollection::writeMessage(const std::string &id, const std::string &body,
                                     bool reply) const
{
    std::string html = "<html><head><title>message</title></head><body>\r\n";
    html += "Posted by Li on 2001-05-06:<p>\r\n";
    if (reply)
        html += "In Reply to: an earlier message:<p>\r\n";
    html += body + "\r\n<hr width=75%>\r\nFollow Ups:<br>\r\n</body></html>\r\n";
    write("doc/messages/" + id + ".html", gbk(html));
}

void FixtureCollection::writeCategory(const std::string &name, const std::vector<Item> &items) const
{
    std::string index;
    int n = 1;
    for (const Item &item : items)
        index +=
            std::to_string(n++) + "," + item.title + "\r\n" + item.summaryLine + "\r\nEND>\r\n";
    write("doc/new/" + name + "/index1.txt", gbk(index));
}

void FixtureCollection::writeItemFile(const std::string &category, const std::string &title,
                                      const std::string &bytes) const
{
    write("doc/new/" + category + "/" + title + ".txt", bytes);
}

void FixtureCollection::writeBackground(unsigned char r, unsigned char g, unsigned char b) const
{
    qm::RgbImage image{64, 48, {}};
    for (int i = 0; i < image.width * image.height; ++i)
        image.pixels.insert(image.pixels.end(), {r, g, b});
    write("pic/background.jpg", qm::EncodeJpeg(image, 95, false));
}

} // namespace qmtest
