// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>

namespace qm::pictures {

// An indexed copy of `drawing` in the colours of `palette` (16 at most), each pixel taking
// the nearest one. Colours are compared premultiplied, so all transparent pixels are alike
// and a half-covered edge pixel finds a half-transparent entry when the palette has one.
QImage ToIndexed(const QImage &drawing, const QList<QRgb> &palette);

} // namespace qm::pictures
