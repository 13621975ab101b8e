// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSize>

namespace qm::pictures {

// `shape` filled with `colour` and blurred by about `radius` pixels, on an otherwise
// transparent picture of `size`: the soft edge under a panel. Integer box blurs only, so
// the result does not depend on the machine.
QImage SoftShadow(const QPainterPath &shape, QSize size, const QColor &colour, int radius);

} // namespace qm::pictures
