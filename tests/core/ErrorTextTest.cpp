// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorText.h"

#include "Failure.h"
#include "IoFailure.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

using namespace qm;

namespace {

// The error box's text for a failure thrown from a handler.
Bytes shown(const auto &failure)
{
    try {
        throw failure;
    } catch (const std::exception &caught) {
        return ErrorBoxText(FailureMessage(caught));
    }
}

} // namespace

TEST(ErrorText, WhatTheBoxSaysForEachKindOfFailure)
{
    EXPECT_EQ(shown(IoFailure(IoCode::FileNotFound)), "File not found.");
    EXPECT_EQ(shown(Failure("Cannot open file /c/doc/\xB1\xEA.txt")),
              "Cannot open file /c/doc/\xB1\xEA.txt.");
    EXPECT_EQ(shown(std::bad_alloc()), "Out of memory.");
    EXPECT_EQ(shown(std::bad_array_new_length()), "Out of memory.");
    EXPECT_EQ(shown(std::runtime_error("U_ILLEGAL_ARGUMENT_ERROR")), "U_ILLEGAL_ARGUMENT_ERROR.");
}
