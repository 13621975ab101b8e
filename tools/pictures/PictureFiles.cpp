// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFiles.h"

#include "JpegWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>
#include <stdexcept>

namespace qm::pictures {
namespace {

[[noreturn]] void fail(const char *what, const QString &path)
{
    throw std::runtime_error(std::string(what) + ' ' +
                             QDir::toNativeSeparators(path).toStdString());
}

void makeFolderFor(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        fail("cannot create the folder of", path);
}

} // namespace

RgbImage ToRgb(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    RgbImage out;
    out.width = rgb.width();
    out.height = rgb.height();
    const std::size_t stride = std::size_t(out.width) * 3;
    out.pixels.resize(stride * std::size_t(out.height));
    for (int y = 0; y < out.height; ++y) // QImage pads its rows; ours are packed
        std::memcpy(out.pixels.data() + stride * std::size_t(y), rgb.constScanLine(y), stride);
    return out;
}

QImage FromRgb(const RgbImage &image)
{
    return QImage(image.pixels.data(), image.width, image.height, image.width * 3,
                  QImage::Format_RGB888)
        .copy();
}

void SaveJpeg(const QImage &image, const QString &path, int quality, bool progressive)
{
    const std::string bytes = qmtest::EncodeJpeg(ToRgb(image), quality, progressive);
    SaveText(QByteArray(bytes.data(), qsizetype(bytes.size())), path);
}

void SaveText(const QByteArray &text, const QString &path)
{
    makeFolderFor(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        fail("cannot write", path);
}

void SavePng(const QImage &image, const QString &path)
{
    makeFolderFor(path);
    if (!image.save(path, "PNG"))
        fail("cannot write", path);
}

} // namespace qm::pictures
