// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <string>

// Where each file of the collection lies below DataRoot. Every path here starts with a
// backslash and is joined to DataRoot as it is; the names put in are passed through as given.
namespace qm::layout {

inline constexpr int ForumPageCount = 18;
// Pages up to this one mark their titles with <b>; later pages have the title as link text.
inline constexpr int LastBoldTitlePage = 5;

inline constexpr bool TitlesInBold(int page)
{
    return page <= LastBoldTitlePage;
}

Bytes ForumPage(int page);                              // \doc\<page>.htm
Bytes MessagePage(BytesView id);                        // \doc\messages\<id>.html
Bytes CategoryIndex(BytesView category);                // \doc\new\<category>\index1.txt
Bytes ItemFile(BytesView category, BytesView fileName); // \doc\new\<category>\<file>.txt
Bytes BackgroundPicture();                              // \pic\background.jpg

// A path above, spelled with UTF-8 names, as a '/'-separated path relative to the collection:
// what the sample builder and the tests write files to. Only for UTF-8, where a 0x5C byte is
// always a backslash.
std::string RelativeUtf8(BytesView path);

} // namespace qm::layout
