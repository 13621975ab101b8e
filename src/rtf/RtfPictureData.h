// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"
#include "RtfKeywords.h"
#include "RtfToken.h"

#include <cstdint>
#include <string_view>

namespace qm {

enum class PictureKind : std::uint8_t
{
    Other, // metafiles and bitmaps are not shown
    Png,
    Jpeg,
};

// A \pict group as it is read: its words, then its data as hex digits or \bin bytes.
struct RtfPictureData
{
    PictureKind kind = PictureKind::Other;
    std::int32_t widthGoal = 0; // twips; 0 when not given
    std::int32_t heightGoal = 0;
    std::int32_t scaleX = 100; // percent
    std::int32_t scaleY = 100;
    Bytes bytes;

    void apply(Keyword keyword, const RtfToken &word);
    // Whitespace between the digits is allowed; an odd last digit is dropped.
    void appendHex(std::string_view digits);
    void appendBinary(std::string_view data);

private:
    bool keeps() const { return kind != PictureKind::Other; }

    int highNibble_ = -1;
};

} // namespace qm
