// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

class QTextDocument;

namespace qm {

// True when the content is rich text: it begins with "{\rtf".
bool LooksLikeRtf(BytesView content);

// Replaces the document's content with the rich text. False when the content is not rich
// text (the caller then shows it as plain text). Malformed rich text still gives true and
// shows what could be read.
bool ReadRtf(BytesView content, QTextDocument &document);

} // namespace qm
