// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <exception>

namespace qm {

// What the user reads for a failure that left an event handler: a Failure's own message,
// a plain sentence for memory running out, and otherwise the exception's text.
Bytes FailureMessage(const std::exception &failure);

// The text of the standard error box for a failure's message: a full stop is appended
// when the last byte is above '.', so words, digits and Chinese text all end in one.
Bytes ErrorBoxText(BytesView message);

} // namespace qm
