// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuildError.h"

namespace qm::sample {
namespace {

std::string placed(const SourcePlace &place, const std::string &message)
{
    std::string text = place.file;
    if (place.line > 0)
        text += ":" + std::to_string(place.line);
    return text + ": " + message;
}

} // namespace

BuildError::BuildError(const SourcePlace &place, const std::string &message)
    : std::runtime_error(placed(place, message))
{}

} // namespace qm::sample
