// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace qmtest {

// A blank CMYK picture of `side` x `side` pixels with an Adobe marker, arithmetic-coded in a
// first scan of every component's DC and then `acScans` AC scans: a file of a few hundred
// bytes whose scans each decode every block of their components.
std::string ArithmeticCmykJpeg(int side, int acScans);

} // namespace qmtest
