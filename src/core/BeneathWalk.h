// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileDescriptor.h"

#include <string_view>

namespace qm {

// Finds the regular file `relative` ('/'-separated) names beneath the open folder `folder`,
// one component at a time from that descriptor, never following a link by the kernel: each
// link is read and followed here, as long as it stays inside the folder or leaves it only
// to come back along the folder's own real path. A component missing in its exact spelling
// is looked up ignoring letter case. Anything else is refused: a link out of the folder, a
// folder, device, pipe or socket at the end. Gives an O_PATH descriptor, for OpenFoundFile;
// nothing is opened. Raises IoFailure with the codes of OpenForReading.
FileDescriptor WalkBeneath(const FileDescriptor &folder, std::string_view relative);

} // namespace qm
