// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "JpegCodec.h"

#include <QImage>
#include <QString>

namespace qm::pictures {

// Writes a picture file, creating its folder. Throws std::runtime_error on failure.
// JPEGs go through the program's own encoder, never through Qt's image plugin.
void SaveJpeg(const QImage &image, const QString &path, int quality, bool progressive);
void SavePng(const QImage &image, const QString &path);
void SaveText(const QByteArray &text, const QString &path);

// The program's picture type to and from Qt's.
RgbImage ToRgb(const QImage &image);
QImage FromRgb(const RgbImage &image);

} // namespace qm::pictures
