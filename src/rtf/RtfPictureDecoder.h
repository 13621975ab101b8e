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

// Decodes a PNG or JPEG picture and works out the size it is shown at. Nothing for other
// kinds, damaged data, a side over MaxPictureSide, or more pixels than `pixelBudget`. The
// pixels its header gives are taken from the budget whether it decodes or not: a damaged
// picture costs as much work as a sound one.
std::optional<RtfPicture> DecodePicture(const RtfPictureData &data, std::int64_t &pixelBudget);

} // namespace qm
