// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfPictureData.h"

#include "RtfTokenizer.h"

#include <algorithm>

namespace qm {
namespace {

constexpr std::int32_t MaxGoal = 32767 * 15; // twips
constexpr std::int32_t MaxScale = 10000;     // percent

std::int32_t scale(const RtfToken &word)
{
    return word.parameter > 0 ? std::min(word.parameter, MaxScale) : 100;
}

} // namespace

void RtfPictureData::apply(Keyword keyword, const RtfToken &word)
{
    switch (keyword) {
    case Keyword::PngBlip:
        kind = PictureKind::Png;
        break;
    case Keyword::JpegBlip:
        kind = PictureKind::Jpeg;
        break;
    case Keyword::WidthGoal:
        widthGoal = std::clamp(word.parameter, 0, MaxGoal);
        break;
    case Keyword::HeightGoal:
        heightGoal = std::clamp(word.parameter, 0, MaxGoal);
        break;
    case Keyword::ScaleX:
        scaleX = scale(word);
        break;
    case Keyword::ScaleY:
        scaleY = scale(word);
        break;
    default:
        break;
    }
}

void RtfPictureData::appendHex(std::string_view digits)
{
    if (!keeps())
        return;
    for (const char c : digits) {
        const int value = HexDigitValue(static_cast<unsigned char>(c));
        if (value < 0)
            continue;
        if (highNibble_ < 0) {
            highNibble_ = value;
            continue;
        }
        bytes.push_back(static_cast<char>(highNibble_ * 16 + value));
        highNibble_ = -1;
    }
}

void RtfPictureData::appendBinary(std::string_view data)
{
    if (!keeps())
        return;
    highNibble_ = -1;
    bytes.append(data);
}

} // namespace qm
