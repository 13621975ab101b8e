// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureSet.h"

#include "BookIcon.h"
#include "BoxIcons.h"
#include "ExitArrow.h"
#include "ImageListPictures.h"
#include "JpegCodec.h"
#include "JpegWriter.h"
#include "PictureFiles.h"
#include "WindowDesign.h"

#include <QDir>

namespace qm::pictures {

std::vector<PictureFile> AllPictures()
{
    using Format = PictureFile::Format;
    // The built-in background is progressive, as the window's design asks of it.
    std::vector<PictureFile> all{
        {QStringLiteral("resources/background.jpg"),
         [] { return DrawWindowDesign(BuiltInDesign()); }, Format::ProgressiveJpeg},
        {QStringLiteral("sample/pic/background.jpg"),
         [] { return DrawWindowDesign(SampleDesign()); }, Format::Jpeg},
    };
    // Each picture the window shows has a drawing for scale 1 and one for twice the density.
    for (const int size : {16, 32, 64})
        all.push_back({QStringLiteral("resources/exit-%1.png").arg(size),
                       [size] { return DrawExitArrow(size); }, Format::Png});
    for (const int size : IconSizes)
        all.push_back({QStringLiteral("resources/icons/quillmoor-%1.png").arg(size),
                       [size] { return DrawBookIcon(size); }, Format::Png});
    for (int i = 0; i < ImageListCount; ++i) {
        all.push_back({QStringLiteral("resources/imagelist-%1.png").arg(i),
                       [i] { return DrawImageListPicture(i, ImageListSize); }, Format::Png});
        all.push_back(
            {QStringLiteral("resources/imagelist-%1-%2.png").arg(i).arg(2 * ImageListSize),
             [i] { return DrawImageListPicture(i, 2 * ImageListSize); }, Format::Png});
    }
    for (const BoxIcon icon : BoxIcons)
        for (const int size : {BoxIconSize, 2 * BoxIconSize})
            all.push_back(
                {QStringLiteral("resources/box-%1-%2.png").arg(BoxIconName(icon)).arg(size),
                 [icon, size] { return DrawBoxIcon(icon, size); }, Format::Png});
    return all;
}

QImage AsStored(const QImage &drawing, PictureFile::Format format)
{
    if (format == PictureFile::Format::Png)
        return drawing;
    const std::optional<RgbImage> decoded = DecodeJpeg(qmtest::EncodeJpeg(
        ToRgb(drawing), JpegQuality, format == PictureFile::Format::ProgressiveJpeg));
    return decoded ? FromRgb(*decoded) : QImage();
}

void SaveScalableIcon(const QString &repositoryRoot)
{
    SaveText(DrawScalableBookIcon(), QDir(repositoryRoot).filePath(ScalableIconPath));
}

void Save(const PictureFile &picture, const QString &repositoryRoot)
{
    const QString path = QDir(repositoryRoot).filePath(picture.path);
    if (picture.format == PictureFile::Format::Png)
        SavePng(picture.draw(), path);
    else
        SaveJpeg(picture.draw(), path, JpegQuality,
                 picture.format == PictureFile::Format::ProgressiveJpeg);
}

} // namespace qm::pictures
