// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Open files the program needs: the toolkit's event loop takes one descriptor per thread
// (its own, the display's, the bus's and each picture-scaling worker's), plus the display
// connection, fonts and the collection file being read. When one cannot be had the
// event loop aborts, so a limit too low is refused before the toolkit starts.
namespace qm {

// Below this the window cannot be relied upon to start and keep running.
inline constexpr long MinimumDescriptors = 32;

// Raises the soft limit on open files as far as the hard limit allows; gives the limit in
// force afterwards.
long RaiseDescriptorLimit();

// How many picture-scaling workers the toolkit's thread pool may start within `limit`,
// keeping the descriptors the rest of the program needs.
int PoolThreadsWithin(long limit, int idealThreads);

} // namespace qm
