// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ForumPageWriter.h"
#include "TempTree.h"

#include <array>
#include <string>
#include <vector>

namespace qmtest {

// A small collection on disk, written in code page 936 from UTF-8 text.
class FixtureCollection : public TempTree
{
public:
    using Topic = forum::Topic;

    // A forum index page, its titles marked as the page's number asks.
    void writeForumPage(int page, const std::vector<Topic> &topics) const;
    // A message page whose body is `body`; replies get a second header line.
    void writeMessage(const std::string &id, const std::string &body, bool reply) const;
    // A category index: each record is a title and one body line.
    struct Item
    {
        std::string title, summaryLine;
    };
    void writeCategory(const std::string &name, const std::vector<Item> &items) const;
    void writeItemFile(const std::string &category, const std::string &title,
                       const std::string &bytes) const;
    // A picture of one colour as the collection's background.
    void writeBackground(unsigned char r, unsigned char g, unsigned char b) const;
    // A picture of width x height in four quarters, each of one colour, left to right and
    // top to bottom, as the collection's background.
    using Rgb = std::array<unsigned char, 3>;
    void writeQuarteredBackground(int width, int height, const std::array<Rgb, 4> &quarters) const;

    // UTF-8 text in code page 936.
    static std::string gbk(const std::string &utf8);
};

} // namespace qmtest
