// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// The colours of the window's design, and the classic system colours its frames use. The
// built-in background paints the wells under the panes and the source buttons in these too.
namespace qm::Palette {

inline const QColor Lavender{204, 204, 255}; // panes and list
inline const QColor SkyBlue{166, 202, 240};  // radio buttons
inline const QColor Lime{0, 255, 0};         // radio captions
inline const QColor ButtonShadow{128, 128, 128};
inline const QColor ButtonFace{212, 208, 200};
inline const QColor ButtonHighlight{255, 255, 255};
inline const QColor ButtonDarkShadow{64, 64, 64};
inline const QColor Selection{10, 36, 106};
inline const QColor InfoBackground{255, 255, 225};
inline const QColor GridLine = ButtonFace; // as a classic report list draws its grid

} // namespace qm::Palette
