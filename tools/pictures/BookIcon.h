// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

namespace qm::pictures {

// The application icon, a row of standing books on a shelf. 16 and 32 are drawn pixel by
// pixel in 16 colours with transparency; 48 is smooth and in full colour, and larger sizes
// and the scalable drawing are the 48 pixel one scaled.
QImage DrawBookIcon(int size);
QByteArray DrawScalableBookIcon(); // SVG

} // namespace qm::pictures
