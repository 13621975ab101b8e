// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HostileShapes.h"

#include <filesystem>
#include <string_view>

namespace qmtest {

// The lines a shape's run writes on standard output, one per line, for the watching parent.
namespace ShapeLine {
inline constexpr std::string_view Step = "step ";          // a step begins
inline constexpr std::string_view Answer = "answer";       // the event loop ran
inline constexpr std::string_view Fail = "fail ";          // a check failed
inline constexpr std::string_view PeakKb = "peak-kb ";     // the run's peak memory
inline constexpr std::string_view ShownMs = "shown-ms ";   // from the window's start to drawn
inline constexpr std::string_view FreezeMs = "freeze-ms "; // the longest wait for the window
inline constexpr std::string_view Seen = "seen ";          // what the user sees, in short
} // namespace ShapeLine

// Opens the window on the collection at `root`, does what the user does in `shape`, draws the
// window with both panes scrolled to their ends, and checks the result. Gives the process's
// exit code: 0 when every check held.
int RunShape(const Shape &shape, const std::filesystem::path &root);

} // namespace qmtest
