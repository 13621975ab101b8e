#include "Fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QStringList>

namespace qm {
namespace {

const QString Song = QStringLiteral("宋体");
const QString Li = QStringLiteral("隶书");

QFont font(const QString &family, int pixels)
{
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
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

    // Menus, message boxes and hints keep the toolkit's font for Latin text; Chinese in them
    // is drawn in the window's Song mapping at the same size, not in whatever thin font the
    // system would fall back to.
    QFont popups = QApplication::font();
    popups.setFamilies({QFontInfo(popups).family(), Song});
    QApplication::setFont(popups);
}

QFont PaneFont()
{
    return font(Song, 13);
}

QFont ComboFont()
{
    return font(Song, 12);
}

QFont RadioFont()
{
    return font(Li, 16);
}

} // namespace qm
