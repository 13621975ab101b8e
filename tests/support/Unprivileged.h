// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

namespace qmtest {

// The user "nobody".
inline constexpr uid_t NobodyId = 65534;

// When running as root, becomes the unprivileged user "nobody" for the rest of the process,
// so that file permissions apply as they do for the program's users. Call it first in main.
void BecomeUnprivileged();

} // namespace qmtest
