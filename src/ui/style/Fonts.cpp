// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include "CaptionFace.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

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

// The Song mapping carries one-bit strikes drawn for 11 to 16 pixels, which the system's
// smoothing would replace by a pale blur of its outlines: at those sizes it is drawn from
// its strikes. At higher densities no strike fits and the outlines are smoothed as before.
void drawSongFromStrikes()
{
    static const char rule[] = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <test name="family" compare="contains"><string>AR PL UMing</string></test>
    <test name="pixelsize" compare="more_eq"><double>10.5</double></test>
    <test name="pixelsize" compare="less_eq"><double>16.5</double></test>
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>true</bool></edit>
  </match>
</fontconfig>)";
    if (qApp->devicePixelRatio() == 1.0)
        FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                       reinterpret_cast<const FcChar8 *>(rule), FcTrue);
}

} // namespace

void InstallFontSubstitutions()
{
    drawSongFromStrikes();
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

    const QFont popups = PopupFont();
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

QFont PopupFont()
{
    return font(songFamily, 12);
}

QFont ComboFont()
{
    return font(songFamily, 12);
}

// Drawn in the captions' own face, which holds every character of them, named alone and
// without merging: with a second family, or with fallbacks for characters it lacks, the
// toolkit would sort the system's fallback fonts and set up more font engines for it. A build
// without that face draws them in the 隶书 mapping. Unsmoothed, as the classic desktop draws
// its text: smoothed, the Kai face's thin strokes leave hardly a pixel in the captions' lime.
QFont RadioFont()
{
    const QString captions = CaptionFaceFamily();
    QFont f = font(captions.isEmpty() ? liFamily : captions, 16);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias));
    return f;
}

QFont TitleBarFont()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    f.setBold(true);
    return f;
}

} // namespace qm
