// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixtureCollection.h"

#include "CollectionLayout.h"
#include "JpegWriter.h"
#include "TextCodec.h"

namespace qmtest {

// Writes small made-up collections for tests, at the paths the layout functions give. Index and
// message text arrives as UTF-8 and is stored in code page 936, while item files are written byte
// for byte, so a test can supply any encoding or broken content. Backgrounds are JPEG pictures
// built from four blocks of colour.
std::string FixtureCollection::gbk(const std::string &utf8)
{
    return qm::EncodeGbk(qm::FromUtf8(utf8));
}

void FixtureCollection::writeForumPage(int page, const std::vector<Topic> &topics) const
{
    put(qm::layout::ForumPage(page), gbk(forum::IndexPage(page, topics)));
}

// The body goes in as raw HTML with nothing escaped, between the header lines and the <hr> that
// precedes the follow-ups. A reply differs only by its second header line.
void FixtureCollection::writeMessage(const std::string &id, const std::string &body,
                                     bool reply) const
{
    std::string html = "<html><head><title>message</title></head><body>\r\n";
    html += "Posted by Li on 2001-05-06:<p>\r\n";
    if (reply)
        html += "In Reply to: an earlier message:<p>\r\n";
    html += body + "\r\n<hr width=75%>\r\nFollow Ups:<br>\r\n</body></html>\r\n";
    put(qm::layout::MessagePage(id), gbk(html));
}

void FixtureCollection::writeCategory(const std::string &name, const std::vector<Item> &items) const
{
    // Records are numbered from 1, as in "1,title", then the summary line, then END>. No items
    // give an empty index file.
    std::string index;
    int n = 1;
    for (const Item &item : items)
        index +=
            std::to_string(n++) + "," + item.title + "\r\n" + item.summaryLine + "\r\nEND>\r\n";
    put(qm::layout::CategoryIndex(name), gbk(index));
}

void FixtureCollection::writeItemFile(const std::string &category, const std::string &title,
                                      const std::string &bytes) const
{
    put(qm::layout::ItemFile(category, title), bytes);
}

void FixtureCollection::writeBackground(unsigned char r, unsigned char g, unsigned char b) const
{
    const Rgb colour{r, g, b};
    writeQuarteredBackground(64, 48, {colour, colour, colour, colour});
}

void FixtureCollection::writeQuarteredBackground(int width, int height,
                                                 const std::array<Rgb, 4> &quarters) const
{
    qm::RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The lower half adds 2 and the right half adds 1, so the order is top left, top
            // right, bottom left, bottom right. In a 64 by 48 picture x = 40, y = 10 picks quarter
            // 1. With an odd size the right or lower part is one pixel larger.
            const Rgb &colour = quarters[(y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
            image.pixels.insert(image.pixels.end(), colour.begin(), colour.end());
        }
    }
    put(qm::layout::BackgroundPicture(), EncodeJpeg(image, 95, false));
}

} // namespace qmtest
