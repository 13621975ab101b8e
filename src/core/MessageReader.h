// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <optional>

// The forum message pages: a first line, header lines holding ":<p>", then the body up to
// a line with "Follow Ups:" or "<hr".
namespace qm {

enum class MessagePart
{
    Question, // body after the first header line, its "Reply to:" reference removed
    Reply,    // body after the second header line
};

// The base name of a message page for an id from an index page: with "messages" in it,
// what follows "messages" and one separator byte; otherwise the id itself.
Bytes MessageFileId(BytesView id);

// The text a pane shows for the message, or nothing when its page cannot be opened.
// Raises IoFailure when the page fails while it is being read.
std::optional<Bytes> ReadMessage(const Bytes &dataRoot, BytesView id, MessagePart part);

// The pane texts of a topic's question and of its first reply.
inline std::optional<Bytes> ShowInfoText(const Bytes &dataRoot, BytesView questionId)
{
    return ReadMessage(dataRoot, questionId, MessagePart::Question);
}
inline std::optional<Bytes> ShowInfo2Text(const Bytes &dataRoot, BytesView replyId)
{
    return ReadMessage(dataRoot, replyId, MessagePart::Reply);
}

} // namespace qm
