#pragma once

#include "Bytes.h"

namespace qm {

// The text of the standard error box for a failure's message: a full stop is appended
// when the last byte is above '.', so words, digits and Chinese text all end in one.
Bytes ErrorBoxText(BytesView message);

} // namespace qm
