// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace qm::pictures {

inline constexpr int ImageListSize = 16;
inline constexpr int ImageListCount = 4;

// The topic list's and the menus' 16 x 16 pictures, transparent around the drawing:
// 0 two overlapping sheets (copy), 1 a floppy disk (select all), 2 a grey button with a
// triangle (every topic row), 3 a pale blue ring; drawn at 16 pixels, or at 32 for twice
// the density.
QImage DrawImageListPicture(int index, int size);

} // namespace qm::pictures
