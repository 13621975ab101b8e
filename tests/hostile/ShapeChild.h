// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HostileShapes.h"
#include "WatchedChild.h"

#include <QString>
#include <optional>

namespace qmtest {

// The bad shapes run each in a child process of the program that holds the table: the
// parent lays the collection down and watches; the child opens the window on it.

// When the command line asks for one shape's window side, runs it and gives the exit code.
std::optional<int> RunShapeChildIfAsked(int argc, char *argv[]);

// Lays `shape` down over a sound collection and runs it in a watched child of this program.
// Passes ShapeUnavailable on.
WatchedRun RunShapeInChild(const Shape &shape);

// Why a run fails its shape's row: the child failed, or took more memory than the shape
// allows. Empty when the row passes.
QString RowFailure(const WatchedRun &run, const Shape &shape);

} // namespace qmtest
