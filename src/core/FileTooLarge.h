// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"
#include "Failure.h"

#include <cstddef>

namespace qm {

// A collection file larger than any real one: refused, with a message that names it, so
// that a huge or endless file never takes all memory.
class FileTooLarge : public Failure
{
public:
    FileTooLarge(const CollectionPath &path, std::size_t limit);
};

} // namespace qm
