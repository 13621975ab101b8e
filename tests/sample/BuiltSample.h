// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The sample collection as the build left it beside the program.
namespace qmtest {

// The folder that holds the built program and its doc/ and pic/.
std::filesystem::path SampleRuntimeDir();

// The same folder as the program's DataRoot.
qm::Bytes SampleDataRoot();

std::string ReadBytes(const std::filesystem::path &path);

// The text of `bytes` when every byte sequence in it is code page 936; nothing when any is
// not (the program's own decoder would show such bytes as U+FFFD).
std::optional<std::u16string> DecodeGbkStrictly(std::string_view bytes);

// The lines of `bytes`, split at LF with a CR before it dropped.
std::vector<std::string> SplitLines(std::string_view bytes);

} // namespace qmtest
