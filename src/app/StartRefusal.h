// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace qm {

// Why the window cannot start here, as the line to print before ending with status 1, or
// nothing: no display named, fewer open files allowed than `descriptors` needs, or an X
// display that does not answer. Call it after the platform is chosen.
std::optional<std::string> StartRefusal(long descriptors);

} // namespace qm
