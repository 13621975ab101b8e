// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfPictureDecoder.h"

#include "JpegImage.h"
#include "RtfFormats.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>

namespace qm {
namespace {

constexpr double MaxDisplaySide = 2.0 * MaxPictureSide;

// What the header says a picture decodes into.
struct PictureHeader
{
    QSize size;
    int bytesPerPixel = 4;

    std::int64_t bytes() const
    {
        return std::int64_t(size.width()) * size.height() * std::max(bytesPerPixel, 4);
    }
    bool fits(std::int64_t byteBudget) const
    {
        return size.width() > 0 && size.height() > 0 && size.width() <= MaxPictureSide &&
               size.height() <= MaxPictureSide && bytes() <= byteBudget;
    }
};

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

// Only the toolkit's PNG reader: data of another kind said to be PNG is no picture.
template <typename Use> auto withPngReader(BytesView bytes, Use use)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return use(reader);
}

// The reader gives the size and the format it decodes into from the header alone: 16 bits a
// channel decode into 64-bit pixels.
std::optional<PictureHeader> pngHeader(BytesView bytes)
{
    if (!bytes.starts_with(PngSignature))
        return std::nullopt; // else the reader complains of it on the terminal
    return withPngReader(bytes, [](QImageReader &reader) -> std::optional<PictureHeader> {
        const QSize size = reader.size();
        const QImage::Format format = reader.imageFormat();
        if (!size.isValid() || format == QImage::Format_Invalid)
            return std::nullopt;
        return PictureHeader{size, int(QImage::toPixelFormat(format).bitsPerPixel() / 8)};
    });
}

std::optional<PictureHeader> jpegHeader(BytesView bytes)
{
    const std::optional<JpegSize> size = ReadJpegSize(bytes);
    if (!size)
        return std::nullopt;
    return PictureHeader{QSize(size->width, size->height)};
}

std::optional<QImage> decodePng(BytesView bytes, std::int64_t byteBudget)
{
    const QImage image = withPngReader(bytes, [](QImageReader &reader) { return reader.read(); });
    const PictureHeader decoded{image.size(), image.depth() / 8};
    if (image.isNull() || !decoded.fits(byteBudget))
        return std::nullopt;
    return image;
}

// The work is taken from the budget, and the picture may do no more than is left of it.
std::optional<QImage> decodeJpeg(BytesView bytes, std::int64_t byteBudget, std::int64_t &workBudget)
{
    JpegLimits limits;
    limits.blockScans = std::min(limits.blockScans, workBudget);
    JpegWork work;
    std::optional<QImage> image = JpegImage(bytes, limits, &work);
    workBudget -= work.blockScans;
    if (!image || !PictureHeader{image->size(), image->depth() / 8}.fits(byteBudget))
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
    const std::optional<PictureHeader> header =
        png ? pngHeader(data.bytes) : jpegHeader(data.bytes);
    if (!header || !header->fits(budget.bytes))
        return std::nullopt;
    const std::int64_t bytes = budget.bytes;
    budget.bytes -= header->bytes();
    const std::optional<QImage> image =
        png ? decodePng(data.bytes, bytes) : decodeJpeg(data.bytes, bytes, budget.blockScans);
    if (!image)
        return std::nullopt;
    const QSizeF size(displaySide(data.widthGoal, image->width(), data.scaleX),
                      displaySide(data.heightGoal, image->height(), data.scaleY));
    return RtfPicture{std::move(*image), size};
}

} // namespace qm
