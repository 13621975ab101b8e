// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace qmtest {

// A grey progressive JPEG of `side` x `side` pixels in `scans` scans (at most about 1000),
// each scan a few dozen bytes of end-of-band runs over every block of its component: a small
// file whose decoding walks over a million blocks per scan. `cut` leaves off the end marker,
// so the picture fails only after all its scans have been decoded.
std::string ProgressiveBomb(int side, int scans, bool cut = false);

} // namespace qmtest
