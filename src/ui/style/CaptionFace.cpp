// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionFace.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace qm {
namespace {

// The face as it lies in the program, read in place: the toolkit keeps the bytes it is given
// for as long as the face is used, and a copy would be 60 KB more on the heap.
QByteArray faceBytes(const QResource &face)
{
    if (face.compressionAlgorithm() != QResource::NoCompression)
        return face.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(face.data()),
                                   qsizetype(face.size()));
}

} // namespace

QString CaptionFaceFamily()
{
    static const QString family = [] {
        const QResource face(QStringLiteral(":/fonts/caption-face.ttf"));
        if (!face.isValid())
            return QString();
        const QStringList families = QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFontFromData(faceBytes(face)));
        return families.value(0);
    }();
    return family;
}

} // namespace qm
