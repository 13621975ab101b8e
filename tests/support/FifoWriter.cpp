// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FifoWriter.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qmtest {
namespace {

// Forks a child that does nothing but open a FIFO for writing, so a test can tell whether other
// code opened it for reading. The constructor and releasedWithin poll at this interval, and ended_
// remembers that the child was collected, since waitpid can report its end only once.
constexpr auto Poll = std::chrono::milliseconds(5);

} // namespace

FifoWriter::FifoWriter(const std::filesystem::path &fifo) : pid_(fork())
{
    // _exit leaves without running the exit handlers or flushing the buffers copied from the
    // parent.
    if (pid_ == 0)
        _exit(open(fifo.c_str(), O_WRONLY) >= 0 ? 0 : 1);
    // Gives up after about 10 seconds, 2000 polls of 5 ms.
    for (int i = 0; i < 2000 && !waiting() && !ended(); ++i)
        std::this_thread::sleep_for(Poll);
}

FifoWriter::~FifoWriter()
{
    // After a failed fork pid_ is -1, and kill would then signal every process it may reach.
    if (pid_ > 0 && !ended()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

// The kernel's function where an open of a FIFO waits for the other end.
bool FifoWriter::waiting() const
{
    std::ifstream where("/proc/" + std::to_string(pid_) + "/wchan");
    std::string function;
    return pid_ > 0 && !ended_ && std::getline(where, function) && function == "wait_for_partner";
}

bool FifoWriter::releasedWithin(std::chrono::milliseconds within)
{
    const auto until = std::chrono::steady_clock::now() + within;
    while (!ended() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(Poll);
    return ended();
}

bool FifoWriter::ended()
{
    // WNOHANG returns 0 while the child still runs.
    if (!ended_ && pid_ > 0)
        ended_ = waitpid(pid_, nullptr, WNOHANG) == pid_;
    return ended_ || pid_ <= 0;
}

} // namespace qmtest
