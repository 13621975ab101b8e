// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProcessMemory.h"

#include <fstream>
#include <string_view>
#include <sys/resource.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLMOOR_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUILLMOOR_UNDER_ASAN 1
#endif

namespace qmtest {
namespace {

std::size_t statusKilobytes(const std::string &process, std::string_view field)
{
    std::ifstream status("/proc/" + process + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size(), field) == 0)
            return std::stoul(line.substr(field.size()));
    return 0;
}

} // namespace

std::size_t PeakResidentBytes(const std::string &process)
{
    return statusKilobytes(process, "VmHWM:") * 1024;
}

std::size_t ResidentBytes(const std::string &process)
{
    return statusKilobytes(process, "VmRSS:") * 1024;
}

void CapAddressSpace([[maybe_unused]] std::size_t bytes)
{
#ifndef QUILLMOOR_UNDER_ASAN
    const rlimit cap{bytes, bytes};
    setrlimit(RLIMIT_AS, &cap);
#endif
}

} // namespace qmtest
