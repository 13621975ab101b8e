// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// first_frame FRAMEBUFFER COMMAND [ARGUMENT...]
//
// Starts COMMAND on a virtual X server and watches that server's framebuffer file (Xvfb
// -fbdir) from outside the program, so that every program is timed the same way. Prints the
// milliseconds from the start to the last change of the screen before it stays still for a
// second, and the program's peak resident memory (VmHWM) in kB read at that point; then ends
// the program.
#include "ProcessMemory.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Still = std::chrono::seconds(1);
constexpr auto GiveUp = std::chrono::seconds(30);
constexpr auto Poll = std::chrono::microseconds(500);

struct Framebuffer
{
    const char *bytes = nullptr;
    std::size_t size = 0;
};

Framebuffer mapFramebuffer(const char *path)
{
    const int fd = open(path, O_RDONLY);
    struct stat info
    {
    };
    if (fd < 0 || fstat(fd, &info) != 0 || info.st_size <= 0)
        return {};
    void *map = mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (map == MAP_FAILED)
        return {};
    return {static_cast<const char *>(map), std::size_t(info.st_size)};
}

bool running(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

void end(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_frame FRAMEBUFFER COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const Framebuffer screen = mapFramebuffer(argv[1]);
    if (!screen.bytes) {
        std::fprintf(stderr, "first_frame: cannot map %s: %s\n", argv[1], std::strerror(errno));
        return 2;
    }
    std::vector<char> seen(screen.bytes, screen.bytes + screen.size);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    Clock::time_point lastChange = start;
    bool changed = false;
    for (;;) {
        std::this_thread::sleep_for(Poll);
        const Clock::time_point now = Clock::now();
        if (std::memcmp(seen.data(), screen.bytes, screen.size) != 0) {
            std::memcpy(seen.data(), screen.bytes, screen.size);
            lastChange = now;
            changed = true;
        } else if (changed && now - lastChange >= Still) {
            break;
        }
        if (now - start > GiveUp || !running(pid)) {
            std::fprintf(stderr, "first_frame: %s\n",
                         changed ? "the screen never stayed still" : "nothing was drawn");
            end(pid);
            return 1;
        }
    }
    const auto peak = long(qmtest::PeakResidentBytes(std::to_string(pid)) / 1024);
    end(pid);
    const std::chrono::duration<double, std::milli> frame = lastChange - start;
    std::printf("%.1f %ld\n", frame.count(), peak);
    return 0;
}
