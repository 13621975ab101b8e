// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace qm::pictures {

// One committed picture file and how it is drawn and stored.
struct PictureFile
{
    QString path; // relative to the repository's root
    std::function<QImage()> draw;
    enum class Format
    {
        Png,
        Jpeg,
        ProgressiveJpeg
    } format;
};

inline constexpr int JpegQuality = 90;

// The application icon's sizes in pixels; software centres ask for 64 and more.
inline constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
// Beside them, its scalable drawing as SVG text, relative to the repository's root.
inline const QString ScalableIconPath = QStringLiteral("resources/icons/quillmoor.svg");

// Every built-in picture and the sample collection's background.
std::vector<PictureFile> AllPictures();

// The picture as its file shows it: for a JPEG, after encoding and decoding, so that a
// drawing can be compared with a stored file without the encoder's loss in between.
QImage AsStored(const QImage &drawing, PictureFile::Format format);

void Save(const PictureFile &picture, const QString &repositoryRoot);
void SaveScalableIcon(const QString &repositoryRoot);

} // namespace qm::pictures
