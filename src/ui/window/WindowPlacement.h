// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qm {

// Where a window of `window` size stands when centred on `screen`: half the spare room on
// each axis, cut toward zero, never left of or above the screen's corner.
inline QPoint CentredOn(const QRect &screen, const QSize &window)
{
    const auto half = [](int spare) { return spare > 0 ? spare / 2 : 0; };
    return screen.topLeft() +
           QPoint(half(screen.width() - window.width()), half(screen.height() - window.height()));
}

} // namespace qm
