// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unprivileged.h"

#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <unistd.h>

namespace qmtest {

void BecomeUnprivileged()
{
    if (geteuid() != 0)
        return;
    if (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0) {
        std::perror("cannot drop to an unprivileged user");
        std::exit(1);
    }
    // Root's folders are not ours any more.
    setenv("HOME", "/tmp", 1);
    unsetenv("XDG_RUNTIME_DIR");
}

} // namespace qmtest
