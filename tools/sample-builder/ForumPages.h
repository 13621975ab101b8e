// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionLayout.h"
#include "ForumChronology.h"
#include "ForumSource.h"

#include <string>

// The saved forum pages, as UTF-8 text with CR LF line ends: an index page lists its topics
// as nested list items, each message closed by an end-marker line; a message page has the
// header lines the reader counts, the body and the follow-ups.
namespace qm::sample {

// Pages whose titles are not in <b> were saved from the forum's newer template, with the title
// as the link text and the author in bold.
std::string ForumIndexPageText(const ForumPageSource &page,
                               const std::vector<std::vector<PostStamp>> &stamps);

// Post `post` of `topic`, found on index page `pageNumber`.
std::string MessagePageText(const ForumTopic &topic, const std::vector<PostStamp> &stamps,
                            std::size_t post, int pageNumber);

} // namespace qm::sample
