// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfPictureDecoder.h"

#include "JpegImage.h"
#include "RtfFormats.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace qm {
namespace {

constexpr double MaxDisplaySide = 2.0 * MaxPictureSide;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

bool fits(std::int64_t width, std::int64_t height, std::int64_t pixelBudget)
{
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide &&
           width * height <= pixelBudget;
}

std::uint32_t bigEndian32(BytesView bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Width and height as the header gives them, nothing when it cannot be read.
std::optional<QSize> pngHeaderSize(BytesView bytes)
{
    if (bytes.size() < 24 || bytes.size() > std::size_t(INT_MAX) ||
        bytes.substr(0, 8) != PngSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t width = bigEndian32(bytes, 16);
    const std::uint32_t height = bigEndian32(bytes, 20);
    if (width > std::uint32_t(INT_MAX) || height > std::uint32_t(INT_MAX))
        return std::nullopt;
    return QSize(int(width), int(height));
}

std::optional<QSize> jpegHeaderSize(BytesView bytes)
{
    const std::optional<JpegSize> size = ReadJpegSize(bytes);
    if (!size)
        return std::nullopt;
    return QSize(size->width, size->height);
}

std::optional<QImage> decodePng(BytesView bytes, std::int64_t pixelBudget)
{
    QImage image =
        QImage::fromData(reinterpret_cast<const uchar *>(bytes.data()), int(bytes.size()), "PNG");
    if (image.isNull() || !fits(image.width(), image.height(), pixelBudget))
        return std::nullopt;
    return image;
}

// The work is taken from the budget, and the picture may do no more than is left of it.
std::optional<QImage> decodeJpeg(BytesView bytes, std::int64_t pixelBudget,
                                 std::int64_t &workBudget)
{
    JpegLimits limits;
    limits.blockScans = std::min(limits.blockScans, workBudget);
    JpegWork work;
    std::optional<QImage> image = JpegImage(bytes, limits, &work);
    workBudget -= work.blockScans;
    if (!image || !fits(image->width(), image->height(), pixelBudget))
        return std::nullopt;
    return image;
}

double displaySide(std::int32_t goalTwips, int pixels, std::int32_t scalePercent)
{
    const double base = goalTwips > 0 ? goalTwips / TwipsPerPixel : pixels;
    return std::clamp(base * scalePercent / 100.0, 1.0, MaxDisplaySide);
}

} // namespace

std::optional<RtfPicture> DecodePicture(const RtfPictureData &data, PictureBudget &budget)
{
    const bool png = data.kind == PictureKind::Png;
    if (!png && data.kind != PictureKind::Jpeg)
        return std::nullopt;
    // The size is checked in the header, before anything is allocated or decoded.
    const std::optional<QSize> header =
        png ? pngHeaderSize(data.bytes) : jpegHeaderSize(data.bytes);
    if (!header || !fits(header->width(), header->height(), budget.pixels))
        return std::nullopt;
    const std::int64_t pixels = budget.pixels;
    budget.pixels -= std::int64_t(header->width()) * header->height();
    const std::optional<QImage> image =
        png ? decodePng(data.bytes, pixels) : decodeJpeg(data.bytes, pixels, budget.blockScans);
    if (!image)
        return std::nullopt;
    const QSizeF size(displaySide(data.widthGoal, image->width(), data.scaleX),
                      displaySide(data.heightGoal, image->height(), data.scaleY));
    return RtfPicture{std::move(*image), size};
}

} // namespace qm
