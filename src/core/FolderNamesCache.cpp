// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderNamesCache.h"

#include <algorithm>
#include <ctime>
#include <mutex>
#include <vector>

namespace qm {
namespace {

// Room for the names of a few big folders; the folder read last is kept whatever its size.
constexpr std::size_t KeptNames = std::size_t(1) << 20;

// A change within the same tick of the file system's clock leaves a folder's times as they
// were, and some file systems count in seconds or two: a reading is trusted again only when
// the folder had last changed this long before it began.
constexpr std::time_t SettledSeconds = 2;

bool same(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

struct Reading
{
    dev_t device;
    ino_t inode;
    timespec modified, changed;
    bool settled; // the folder had not changed for a while when it was read
    std::shared_ptr<const FolderNames> names;

    bool of(const struct stat &st) const { return device == st.st_dev && inode == st.st_ino; }
    bool current(const struct stat &st) const
    {
        return settled && same(modified, st.st_mtim) && same(changed, st.st_ctim);
    }
};

class Cache
{
public:
    std::shared_ptr<const FolderNames> get(int folder, const struct stat &st)
    {
        {
            const std::lock_guard lock(mutex_);
            const auto kept = find(st);
            if (kept != readings_.end() && kept->current(st))
                return use(kept);
        }
        // Read outside the lock: a big folder takes a while.
        timespec began{};
        clock_gettime(CLOCK_REALTIME_COARSE, &began);
        auto names = FolderNames::Read(folder);
        if (!names)
            return nullptr;
        const bool settled = st.st_mtim.tv_sec + SettledSeconds < began.tv_sec;
        auto shared = std::make_shared<const FolderNames>(std::move(*names));
        const std::lock_guard lock(mutex_);
        if (const auto kept = find(st); kept != readings_.end())
            readings_.erase(kept);
        readings_.push_back({st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, settled, shared});
        trim();
        return shared;
    }

private:
    std::vector<Reading>::iterator find(const struct stat &st)
    {
        return std::find_if(readings_.begin(), readings_.end(),
                            [&](const Reading &r) { return r.of(st); });
    }

    // The most recently used reading goes last.
    std::shared_ptr<const FolderNames> use(std::vector<Reading>::iterator kept)
    {
        std::rotate(kept, kept + 1, readings_.end());
        return readings_.back().names;
    }

    // Drops the least recently used readings while they hold too many names.
    void trim()
    {
        std::size_t names = 0;
        for (const Reading &r : readings_)
            names += r.names->size();
        auto oldest = readings_.begin();
        while (names > KeptNames && oldest + 1 < readings_.end()) {
            names -= oldest->names->size();
            ++oldest;
        }
        readings_.erase(readings_.begin(), oldest);
    }

    std::mutex mutex_;
    std::vector<Reading> readings_; // least recently used first
};

} // namespace

std::shared_ptr<const FolderNames> CachedFolderNames(int folder, const struct stat &st)
{
    static Cache cache;
    return cache.get(folder, st);
}

} // namespace qm
