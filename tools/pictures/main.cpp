// Draws every built-in picture and the sample collection's background into the repository
// given as the only argument. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen quillmoor_pictures <repository root>

#include "BookIcon.h"
#include "ExitArrow.h"
#include "Fonts.h"
#include "ImageListPictures.h"
#include "PictureFiles.h"
#include "WindowDesign.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

namespace qm::pictures {
namespace {

constexpr int BackgroundQuality = 90;

void writeAll(const QDir &root)
{
    const auto at = [&](const QString &relative) { return root.filePath(relative); };
    SaveJpeg(DrawWindowDesign(BuiltInDesign()), at(QStringLiteral("resources/background.jpg")),
             BackgroundQuality, true);
    SaveJpeg(DrawWindowDesign(SampleDesign()), at(QStringLiteral("sample/pic/background.jpg")),
             BackgroundQuality, false);
    for (const int size : {16, 32})
        SavePng(DrawExitArrow(size), at(QStringLiteral("resources/exit-%1.png").arg(size)));
    for (const int size : {16, 32, 48})
        SavePng(DrawBookIcon(size),
                at(QStringLiteral("resources/icons/quillmoor-%1.png").arg(size)));
    for (int i = 0; i < ImageListCount; ++i)
        SavePng(DrawImageListPicture(i), at(QStringLiteral("resources/imagelist-%1.png").arg(i)));
}

} // namespace
} // namespace qm::pictures

int main(int argc, char *argv[])
{
    const QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillmoor_pictures <repository root>\n");
        return 2;
    }
    try {
        qm::pictures::RequireFonts();
        qm::pictures::writeAll(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "quillmoor_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
