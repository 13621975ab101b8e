// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace qmtest {

// Pictures of one colour, encoded the way a rich text writer embeds them.
// The 64-bit formats save 16 bits a channel, as photo and scanning programs do.
QByteArray PngOf(QSize size, QColor color, QImage::Format format = QImage::Format_RGB32);
QByteArray JpegOf(QSize size, QColor color);

} // namespace qmtest
