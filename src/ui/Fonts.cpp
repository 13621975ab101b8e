// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include "CaptionFace.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace qm {
namespace {

const QString Song = QStringLiteral("宋体");
const QString Li = QStringLiteral("隶书");

// The fonts the window names: the layout's names until their mappings are installed.
QString songFamily = Song;
QString liFamily = Li;

QFont font(const QString &family, int pixels)
{
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

// The first installed family of a mapping, or `name` without one. The window's fonts name it
// directly, as for a substituted name the toolkit asks the system for fallbacks before it takes
// the substitute; characters the font lacks come from the system's fallbacks for it.
QString firstInstalled(const QString &name, const QStringList &mapping)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : mapping) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return name;
}

// The family the toolkit's font is drawn in, found without loading the font: a generic name
// such as "Sans Serif" stands for the system's default family.
QString drawnFamily(const QFont &font)
{
    return QFontDatabase::hasFamily(font.family()) ? font.family() : font.defaultFamily();
}

} // namespace

void InstallFontSubstitutions()
{
    // Mingti and Kaiti shapes are the nearest installed relatives of Song and Li;
    // the Noto and WenQuanYi fonts cover Chinese where those are missing.
    const QStringList cjkFallbacks = {QStringLiteral("Noto Serif CJK SC"),
                                      QStringLiteral("Noto Sans CJK SC"),
                                      QStringLiteral("WenQuanYi Zen Hei")};
    const QStringList song = QStringList{QStringLiteral("AR PL UMing CN")} + cjkFallbacks;
    const QStringList li = QStringList{QStringLiteral("AR PL UKai CN")} + cjkFallbacks;
    for (const QString &name : {Song, QStringLiteral("SimSun"), QStringLiteral("NSimSun")})
        QFont::insertSubstitutions(name, song);
    for (const QString &name : {Li, QStringLiteral("LiSu")})
        QFont::insertSubstitutions(name, li);
    songFamily = firstInstalled(Song, song);
    liFamily = firstInstalled(Li, li);

    // Menus, message boxes and hints keep the toolkit's font for Latin text; Chinese in them
    // is drawn in the window's Song mapping at the same size, not in whatever thin font the
    // system would fall back to.
    QFont popups = QApplication::font();
    popups.setFamilies({drawnFamily(popups), Song});
    // Every control of the window names its font, but some measure or lay out text in the
    // application's font before they get it: with the panes' font there, start-up opens no
    // font file the window does not draw with. A message box also measures its caption in
    // the title bars' font.
    QApplication::setFont(PaneFont());
    for (const char *popup : {"QMenu", "QMessageBox", "QMdiSubWindowTitleBar", "QTipLabel"})
        QApplication::setFont(popups, popup);
}

QFont PaneFont()
{
    return font(songFamily, 13);
}

QFont ComboFont()
{
    return font(songFamily, 12);
}

// Drawn in the captions' own face, which holds every character of them, named alone and
// without merging: with a second family, or with fallbacks for characters it lacks, the
// toolkit would sort the system's fallback fonts and set up more font engines for it. A build
// without that face draws them in the 隶书 mapping.
QFont RadioFont()
{
    const QString captions = CaptionFaceFamily();
    QFont f = font(captions.isEmpty() ? liFamily : captions, 16);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

} // namespace qm
