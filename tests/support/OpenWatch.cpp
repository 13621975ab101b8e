// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OpenWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace qmtest {

OpenWatch::OpenWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

OpenWatch::~OpenWatch()
{
    close(fd_);
}

// The closes are watched too, so that two opens one after the other are two reports.
bool OpenWatch::watch(const std::filesystem::path &path)
{
    const int wd = inotify_add_watch(fd_, path.c_str(), IN_OPEN | IN_CLOSE);
    if (wd < 0)
        return false;
    names_[wd] = path.filename().string();
    return true;
}

std::vector<std::string> OpenWatch::opened()
{
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if ((event->mask & IN_OPEN) && event->len == 0) // not a file in a watched folder
                names.push_back(names_[event->wd]);
            at += ssize_t(sizeof *event + event->len);
        }
    return names;
}

} // namespace qmtest
