// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace qmtest {

// Resident memory of a process ("self" or a process id) from the kernel's status file, in
// bytes; 0 when the process is gone.
std::size_t PeakResidentBytes(const std::string &process);
std::size_t ResidentBytes(const std::string &process);

// Caps this process's address space, so that a runaway allocation fails here instead of
// taking the machine's memory. Does nothing under AddressSanitizer, whose shadow memory
// needs a huge address space.
void CapAddressSpace(std::size_t bytes);

} // namespace qmtest
