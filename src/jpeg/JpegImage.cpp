// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegImage.h"

#include <vector>

namespace qm {

// Decoded straight into the layout the screen draws, and handed to the image without a copy.
std::optional<QImage> JpegImage(std::string_view bytes, const JpegLimits &limits, JpegWork *work)
{
    std::optional<RgbImage> decoded = DecodeJpeg(bytes, JpegPixels::Xrgb32, limits, work);
    if (!decoded)
        return std::nullopt;
    auto *pixels = new std::vector<std::uint8_t>(std::move(decoded->pixels));
    return QImage(
        pixels->data(), decoded->width, decoded->height, decoded->width * 4, QImage::Format_RGB32,
        [](void *owned) { delete static_cast<std::vector<std::uint8_t> *>(owned); }, pixels);
}

} // namespace qm
