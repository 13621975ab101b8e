// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionFace.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace qm {

QString CaptionFaceFamily()
{
    static const QString family = [] {
        QFile face(QStringLiteral(":/fonts/caption-face.ttf"));
        if (!face.open(QIODevice::ReadOnly))
            return QString();
        const QStringList families = QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFontFromData(face.readAll()));
        return families.value(0);
    }();
    return family;
}

} // namespace qm
