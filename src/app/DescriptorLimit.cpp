// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DescriptorLimit.h"

#include <algorithm>
#include <sys/resource.h>

namespace qm {
namespace {

// The descriptors kept for everything but the pool's workers: standard streams, display,
// bus, fonts, the file being read, and the event loops of the toolkit's own threads.
constexpr long Reserved = 24;

// The kernel refuses an unlimited soft limit on open files; this is its usual ceiling.
constexpr rlim_t UsualCeiling = 1u << 20;

} // namespace

long RaiseDescriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return MinimumDescriptors; // unknown: assume enough rather than refuse to start
    const rlim_t wanted = limit.rlim_max == RLIM_INFINITY ? UsualCeiling : limit.rlim_max;
    if (limit.rlim_cur < wanted) {
        const rlimit raised{wanted, limit.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit.rlim_cur = wanted;
    }
    return limit.rlim_cur == RLIM_INFINITY ? long(UsualCeiling) : long(limit.rlim_cur);
}

int PoolThreadsWithin(long limit, int idealThreads)
{
    return int(std::clamp(limit - Reserved, 1L, long(std::max(idealThreads, 1))));
}

} // namespace qm
