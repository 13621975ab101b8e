// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <stdexcept>

namespace qm::pictures {
namespace {

const QString Kai = QStringLiteral("AR PL UKai CN");
const QString Serif = QStringLiteral("Noto Serif CJK SC");
const QString Mono = QStringLiteral("Noto Sans Mono CJK SC");

QFont exactFont(const QString &family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    // No glyph may come from another family, and hinting would tie the outlines to the
    // machine's font settings.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

void RequireFonts()
{
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    for (const QString &family : {Kai, Serif, Mono})
        if (!installed.contains(family))
            missing << family;
    if (!missing.isEmpty())
        throw std::runtime_error("missing font families: " +
                                 missing.join(QStringLiteral(", ")).toStdString());
}

QFont KaiFont(int pixelSize)
{
    return exactFont(Kai, pixelSize);
}

QFont SerifFont(int pixelSize, bool bold)
{
    QFont font = exactFont(Serif, pixelSize);
    font.setBold(bold);
    return font;
}

QFont MonoFont(int pixelSize)
{
    return exactFont(Mono, pixelSize);
}

} // namespace qm::pictures
