// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include "JpegImage.h"

#include <QFile>
#include <QImageReader>

namespace qm {
namespace {

// Read as the PNG it is, by the toolkit's own reader: a reader that may detect the format
// first loads every image plugin to ask whether it reads PNG.
QImage fromResource(const QString &name)
{
    QImageReader reader(QStringLiteral(":/pictures/") + name, "PNG");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

std::optional<QImage> jpegResource(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return JpegImage(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace

namespace BuiltIn {

QImage Background()
{
    return jpegResource(QStringLiteral("background.jpg")).value_or(QImage());
}

QImage ExitPicture()
{
    return fromResource(QStringLiteral("exit-32.png"));
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const char *size : {"16", "32", "48"})
        icon.addPixmap(QPixmap::fromImage(
            fromResource(QStringLiteral("icons/quillmoor-%1.png").arg(QLatin1String(size)))));
    return icon;
}

} // namespace BuiltIn

ImageList::ImageList()
{
    for (int i = 0; i < 4; ++i)
        icons_.append(
            QIcon(QPixmap::fromImage(fromResource(QStringLiteral("imagelist-%1.png").arg(i)))));
}

} // namespace qm
