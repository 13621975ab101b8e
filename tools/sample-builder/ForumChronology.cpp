// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForumChronology.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace qm::sample {
namespace {

constexpr int FirstId = 1201;

// A fixed scatter of gaps, so that the forum does not look like a clock.
std::uint32_t scatter(int id)
{
    return (static_cast<std::uint32_t>(id) * 2654435761u) >> 13;
}

PostStamp stampAt(int id, long minutes)
{
    using namespace std::chrono;
    const sys_days start = year{2001} / March / 5;
    const sys_days day = start + days(minutes / (24 * 60));
    const year_month_day ymd(day);
    const long inDay = minutes % (24 * 60);
    char date[16];
    char time[16];
    std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    std::snprintf(time, sizeof time, "%02ld:%02ld:%02u", inDay / 60, inDay % 60,
                  static_cast<unsigned>(scatter(id) % 60));
    return {id, date, time};
}

} // namespace

ForumStamps StampForum(const std::vector<ForumPageSource> &pages)
{
    ForumStamps stamps(pages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        stamps[p].resize(pages[p].topics.size());
        for (std::size_t t = 0; t < pages[p].topics.size(); ++t)
            stamps[p][t].resize(pages[p].topics[t].posts.size());
    }
    int id = FirstId;
    long clock = 8 * 60; // minutes from the first day's midnight
    for (std::size_t p = pages.size(); p-- > 0;) {
        for (std::size_t t = pages[p].topics.size(); t-- > 0;) {
            clock += 150 + static_cast<long>(scatter(id) % 900);
            for (PostStamp &stamp : stamps[p][t]) {
                stamp = stampAt(id, clock);
                ++id;
                clock += 9 + static_cast<long>(scatter(id) % 400);
            }
        }
    }
    return stamps;
}

} // namespace qm::sample
