// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace qm {

// One piece of rich text markup. Views point into the content being read.
struct RtfToken
{
    enum class Kind
    {
        End,
        GroupOpen,
        GroupClose,
        Word,    // \name with an optional parameter
        Symbol,  // \ and one non-letter: \~ \* \{ ...
        HexByte, // \'hh
        Text,    // a run of literal bytes
        Binary,  // the data of \binN
    };

    Kind kind = Kind::End;
    std::string_view text; // Word: the name; Text and Binary: the bytes
    std::int32_t parameter = 0;
    bool hasParameter = false;
    char symbol = 0;
    unsigned char byte = 0;
};

} // namespace qm
