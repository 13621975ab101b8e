// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace qm::sample {

// Where a piece of the sample's source text came from, for error messages.
struct SourcePlace
{
    std::string file; // as the user should read it, relative to the sample folder
    int line = 0;     // from 1; 0 for the file as a whole
};

// A source the builder refuses. The build stops: a sample that silently differs from its
// source would only be noticed in the window.
class BuildError : public std::runtime_error
{
public:
    BuildError(const SourcePlace &place, const std::string &message);
};

} // namespace qm::sample
