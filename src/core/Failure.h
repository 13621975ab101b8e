// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <exception>

namespace qm {

// A failure the program reports to the user; the message is code page 936 bytes.
class Failure : public std::exception
{
public:
    explicit Failure(Bytes message) : message_(std::move(message)) {}

    const Bytes &message() const noexcept { return message_; }
    const char *what() const noexcept override { return message_.c_str(); }

private:
    Bytes message_;
};

} // namespace qm
