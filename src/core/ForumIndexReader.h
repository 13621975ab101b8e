// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"
#include "global.h"

// The forum index pages: a topic is its question's item line, its first reply's, any
// further item lines, and at least two end-marker lines before the next topic.
namespace qm {

// The pages whose titles are in <b> (layout::TitlesInBold), titles between "<b>" and "</b>".
// A page that cannot be opened lists nothing: ForumTopicCount becomes 0.
void ReadIndex(Global &global, const CollectionPath &page);

// The later pages, titles between the link and "</a>". A page that cannot be opened raises
// IoFailure and changes nothing.
void ReadIndex2(Global &global, const CollectionPath &page);

// Decodes &amp; &quot; &nbsp; &lt; &gt; in that order; an entity that decoding brings
// about ("&amp;lt;") is decoded too.
Bytes HtmlToStr(BytesView text);
// The same into `out`, whose storage is reused.
void DecodeEntities(BytesView text, Bytes &out);

// The bytes of `line` between its first `opening` and its first `closing` marker, with the
// fallbacks of a position-and-count cut when one of them is missing.
Bytes FieldBetween(BytesView line, BytesView opening, BytesView closing);

} // namespace qm
