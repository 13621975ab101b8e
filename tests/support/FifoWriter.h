// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <filesystem>
#include <sys/types.h>

namespace qmtest {

// A process that opens a FIFO for writing, and so waits until something opens it for
// reading. Ended with the object.
class FifoWriter
{
public:
    // Returns once the writer waits in its open, or has failed to.
    explicit FifoWriter(const std::filesystem::path &fifo);
    ~FifoWriter();
    FifoWriter(const FifoWriter &) = delete;
    FifoWriter &operator=(const FifoWriter &) = delete;

    // Whether it still waits for a reader, as the kernel says.
    bool waiting() const;
    // Whether a reader released it within `within`.
    bool releasedWithin(std::chrono::milliseconds within);

private:
    bool ended();

    pid_t pid_;
    bool ended_ = false;
};

} // namespace qmtest
