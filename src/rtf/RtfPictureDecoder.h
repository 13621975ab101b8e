// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RtfPictureData.h"

#include <QImage>
#include <QSizeF>
#include <cstdint>
#include <optional>

namespace qm {

// Pictures with a side above this are refused rather than decoded.
inline constexpr int MaxPictureSide = 8000;

struct RtfPicture
{
    QImage image;
    QSizeF displaySize; // pixels
};

// What the pictures of one document may cost together.
struct PictureBudget
{
    // Bytes of decoded pixels, of every kind of picture: two of the largest in 32-bit pixels.
    // A picture counts 32 bits a pixel at the least, more when it decodes into more.
    std::int64_t bytes = 2LL * MaxPictureSide * MaxPictureSide * 4;
    // JPEG decoding work, as JpegLimits counts it: the usual progressive scans of two colour
    // pictures of 4096 x 4096, and a few seconds of the costliest arithmetic-coded ones.
    std::int64_t blockScans = 8'000'000;
};

// Decodes a PNG or JPEG picture and works out the size it is shown at. Nothing for other
// kinds, damaged data, a side over MaxPictureSide, or more than is left of the `budget`. The
// bytes its header gives and the work the decoding did are taken from the budget whether
// it decodes or not: a damaged picture costs as much work as a sound one.
std::optional<RtfPicture> DecodePicture(const RtfPictureData &data, PictureBudget &budget);

} // namespace qm
