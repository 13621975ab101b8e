// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace qmtest {

// Only root may make a device, and the table runs as the unprivileged user it becomes: while
// still root it makes one device of the kind /dev/null is, owned by that user, which a shape
// can then link into a collection. Call before BecomeUnprivileged; makes nothing when the
// process is not root.
void MakeDeviceNode();

// The device, or an empty path when none was made.
const std::filesystem::path &DeviceNode();

} // namespace qmtest
