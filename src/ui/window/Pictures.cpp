// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include "JpegImage.h"
#include "PixelIcon.h"
#include "ResourceBytes.h"

#include <cmath>

namespace qm {
namespace {

// Builds the window's pictures from named resources: the background is decoded from JPEG bytes,
// while the exit picture and the icons are put together from drawings in several sizes.
std::optional<QImage> jpegResource(const QString &name)
{
    const QByteArray bytes = ResourceBytes(QStringLiteral(":/pictures/") + name);
    if (bytes.isEmpty())
        return std::nullopt;
    return JpegImage(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace

namespace BuiltIn {

QImage Background()
{
    // An empty resource ends here as a null image, not as an error.
    return jpegResource(QStringLiteral("background.jpg")).value_or(QImage());
}

QImage ExitPicture(qreal devicePixelRatio)
{
    const QList<QImage> drawings{BuiltInPicture(QStringLiteral("exit-32")),
                                 BuiltInPicture(QStringLiteral("exit-64"))};
    // Whole device pixels: a first drawing 32 wide gives 48 at a ratio of 1.5.
    const int side = int(std::lround(drawings.first().width() * devicePixelRatio));
    QImage picture = PixelDrawing(drawings, QSize(side, side));
    // Without the ratio those 48 pixels would be laid out as 48 instead of 32.
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const char *size : {"16", "32", "48"})
        icon.addPixmap(QPixmap::fromImage(
            BuiltInPicture(QStringLiteral("icons/quillmoor-%1").arg(QLatin1String(size)))));
    return icon;
}

} // namespace BuiltIn

ImageList::ImageList()
{
    // The order counts: icon() looks up by position, so the number in each name has to equal its
    // Index value, as imagelist-2 does for ListRow.
    for (int i = 0; i < 4; ++i)
        icons_.append(PixelIcon({BuiltInPicture(QStringLiteral("imagelist-%1").arg(i)),
                                 BuiltInPicture(QStringLiteral("imagelist-%1-32").arg(i))}));
}

} // namespace qm
