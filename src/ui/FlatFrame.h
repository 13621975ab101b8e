// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qm {

// A flat frame: its bevels from the outside in, each drawn flat as a ring one pixel wide
// (the style decides its colours).
struct FlatFrame
{
    int bevels = 1;

    static FlatFrame outerOnly() { return {1}; }     // one bevel
    static FlatFrame outerAndInner() { return {2}; } // two bevels
};

} // namespace qm
