// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FolderNames.h"

#include <memory>
#include <sys/stat.h>

namespace qm {

// The names in the open folder `folder`, whose fstat gave `st`: read from it, or kept from an
// earlier reading for the rest of the run as long as the folder has not changed since. None
// when the folder cannot be read.
std::shared_ptr<const FolderNames> CachedFolderNames(int folder, const struct stat &st);

} // namespace qm
