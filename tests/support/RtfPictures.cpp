// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfPictures.h"

#include "JpegWriter.h"

#include <QBuffer>
#include <QImage>

namespace qmtest {

QByteArray PngOf(QSize size, QColor color, QImage::Format format)
{
    QImage image(size, format);
    image.fill(color);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray JpegOf(QSize size, QColor color)
{
    qm::RgbImage image;
    image.width = size.width();
    image.height = size.height();
    for (int i = 0; i < size.width() * size.height(); ++i) {
        image.pixels.push_back(std::uint8_t(color.red()));
        image.pixels.push_back(std::uint8_t(color.green()));
        image.pixels.push_back(std::uint8_t(color.blue()));
    }
    const std::string jpeg = EncodeJpeg(image, 95, false);
    return QByteArray(jpeg.data(), qsizetype(jpeg.size()));
}

} // namespace qmtest
