// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileDescriptor.h"

#include <unistd.h>

namespace qm {

void FileDescriptor::reset() noexcept
{
    // Not retried on EINTR: on Linux the descriptor is released even then.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

} // namespace qm
