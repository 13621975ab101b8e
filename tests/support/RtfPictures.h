// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

namespace qmtest {

// Pictures of one colour, encoded the way a rich text writer embeds them.
QByteArray PngOf(QSize size, QColor color);
QByteArray JpegOf(QSize size, QColor color);

} // namespace qmtest
