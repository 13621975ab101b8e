// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Failure.h"

namespace qm {

// The error codes the file operations report; the numbers are those users know from the
// program's messages, not errno values.
namespace IoCode {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
// Known to the message table, though reading text never raises them.
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int InvalidNumericInput = 106;
inline constexpr int InvalidName = 123;
inline constexpr int NameTooLong = 206;
inline constexpr int DeviceError = 1117;
} // namespace IoCode

// The message shown for an I/O error code.
Bytes IoMessage(int code);

// A file operation that failed, with its code and the message chosen by it.
class IoFailure : public Failure
{
public:
    explicit IoFailure(int code) : Failure(IoMessage(code)), code_(code) {}

    int code() const noexcept { return code_; }

private:
    int code_;
};

} // namespace qm
