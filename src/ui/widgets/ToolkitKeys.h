// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;

namespace qm {

// Keys that the toolkit's item views answer and a native list or drop-down does not:
// copying the current entry (Ctrl+C, Ctrl+Insert, the copy key) and selecting all. Outside
// the panes they must leave the clipboard and the selection alone.
bool IsToolkitOnlyKey(const QKeyEvent &key);

} // namespace qm
