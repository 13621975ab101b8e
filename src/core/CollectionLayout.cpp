// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionLayout.h"

#include "StrOps.h"

#include <algorithm>

namespace qm::layout {
namespace {

const Bytes Doc = "\\doc\\";
const Bytes Categories = Doc + "new\\";

} // namespace

Bytes ForumPage(int page)
{
    return Doc + DecimalText(page) + ".htm";
}

Bytes MessagePage(BytesView id)
{
    return Doc + "messages\\" + Bytes(id) + ".html";
}

Bytes CategoryIndex(BytesView category)
{
    return Categories + Bytes(category) + "\\index1.txt";
}

Bytes ItemFile(BytesView category, BytesView fileName)
{
    return Categories + Bytes(category) + "\\" + Bytes(fileName) + ".txt";
}

Bytes BackgroundPicture()
{
    return "\\pic\\background.jpg";
}

std::string RelativeUtf8(BytesView path)
{
    std::string relative(path.starts_with('\\') ? path.substr(1) : path);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return relative;
}

} // namespace qm::layout
