// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace qm {

// The built-in picture made from resources/`name`.png, or a null image.
QImage BuiltInPicture(const QString &name);

// An icon of pixel drawings, one for each scale it is drawn for, the smallest first. Each
// size is drawn from the drawing made for it; a size between takes the largest drawing below
// it scaled without smoothing, so that the pixels stay crisp.
QIcon PixelIcon(const QList<QImage> &drawings);

// The drawing for `devicePixels`, as PixelIcon chooses and scales it.
QImage PixelDrawing(const QList<QImage> &drawings, const QSize &devicePixels);

} // namespace qm
