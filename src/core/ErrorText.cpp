// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorText.h"

#include "Failure.h"

#include <new>

namespace qm {

Bytes FailureMessage(const std::exception &failure)
{
    if (const auto *own = dynamic_cast<const Failure *>(&failure))
        return own->message();
    // The library's text, "std::bad_alloc", means nothing to a reader.
    if (dynamic_cast<const std::bad_alloc *>(&failure))
        return "Out of memory";
    return failure.what();
}

Bytes ErrorBoxText(BytesView message)
{
    Bytes text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text.push_back('.');
    return text;
}

} // namespace qm
