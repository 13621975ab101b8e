// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace qm::pictures {

// The families the pictures are drawn in. A fallback family would change the committed
// pictures without a word, so RequireFonts() throws when one is missing.
void RequireFonts();

QFont KaiFont(int pixelSize);              // AR PL UKai CN: the brush-written labels
QFont SerifFont(int pixelSize, bool bold); // Noto Serif CJK SC: the title
QFont MonoFont(int pixelSize);             // Noto Sans Mono CJK SC: the banner's code glyphs

} // namespace qm::pictures
