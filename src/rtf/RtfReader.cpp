// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfReader.h"

#include "RtfInterpreter.h"

#include <exception>

namespace qm {

bool LooksLikeRtf(BytesView content)
{
    return content.starts_with("{\\rtf");
}

bool ReadRtf(BytesView content, QTextDocument &document)
{
    if (!LooksLikeRtf(content))
        return false;
    try {
        RtfInterpreter(document).read(content);
    } catch (const std::exception &) {
        // Out of memory or a converter failure: the document keeps what was read.
    }
    return true;
}

} // namespace qm
