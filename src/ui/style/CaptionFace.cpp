// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionFace.h"

#include "ResourceBytes.h"

#include <QFontDatabase>
#include <QStringList>

namespace qm {

QString CaptionFaceFamily()
{
    static const QString family = [] {
        // The toolkit keeps the bytes it is given for as long as the face is used.
        const QByteArray face = ResourceBytes(QStringLiteral(":/fonts/caption-face.ttf"));
        if (face.isEmpty())
            return QString();
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(face));
        return families.value(0);
    }();
    return family;
}

} // namespace qm
