// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "global.h"

#include <memory>

namespace qm {

Global &ProcessGlobal()
{
    static const auto store = std::make_unique<Global>();
    return *store;
}

} // namespace qm
