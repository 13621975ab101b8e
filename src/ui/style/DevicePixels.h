// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QTransform>

class QBrush;
class QPainter;

namespace qm {

// Rectangles given in layout pixels, filled as whole device pixels. At a fractional scale a
// layout pixel is no whole number of device pixels, and a rectangle filled as it is spreads
// over one more device pixel at some places than at others; here each rectangle's edges are
// put on the device pixels where the toolkit's own fills put them, so that a frame meets the
// controls inside it, and a line is as wide wherever it is drawn.
class DevicePixels
{
public:
    explicit DevicePixels(QPainter &painter);

    // The width of a line one layout pixel wide: the whole device pixels it covers, at least
    // one.
    int lineWidth() const { return line_; }
    // `r` on the device, each edge where a fill of `r` would put it.
    QRect snapped(const QRectF &r) const;
    // A line of `r`: snapped, and of the line width across where `r` is one pixel across.
    QRect line(const QRect &r) const;
    void fill(const QRect &device, const QBrush &brush) const;

private:
    QPainter &painter_;
    QTransform toDevice_;
    int line_;
};

} // namespace qm
