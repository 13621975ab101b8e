// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A scratch collection for the fuzzers: one folder per process, where each input is
// written to the file a reader opens.
namespace qmfuzz {

const std::string &Root();
// Writes the input to the file at `path` (a layout path with ASCII names) and gives its path.
qm::CollectionPath Put(const qm::Bytes &path, const uint8_t *data, std::size_t size);

} // namespace qmfuzz
