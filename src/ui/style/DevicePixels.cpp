// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DevicePixels.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qm {
namespace {

// As the toolkit rounds the edges of a filled rectangle: half up.
int edge(qreal device)
{
    return int(std::floor(device + 0.5));
}

} // namespace

DevicePixels::DevicePixels(QPainter &painter)
    : painter_(painter), toDevice_(painter.deviceTransform()),
      line_(std::max(1, int(std::floor(toDevice_.m11() + 1e-6))))
{}

QRect DevicePixels::snapped(const QRectF &r) const
{
    const QRectF device = toDevice_.mapRect(r);
    const QPoint topLeft(edge(device.left()), edge(device.top()));
    const QPoint end(edge(device.right()), edge(device.bottom()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QRect DevicePixels::line(const QRect &r) const
{
    QRect device = snapped(r);
    if (r.width() == 1)
        device.setWidth(line_);
    if (r.height() == 1)
        device.setHeight(line_);
    return device;
}

// Filled through a transform that takes device pixels to themselves.
void DevicePixels::fill(const QRect &device, const QBrush &brush) const
{
    if (device.isEmpty())
        return;
    const QTransform world = painter_.worldTransform();
    painter_.setWorldTransform(toDevice_.inverted() * world);
    painter_.fillRect(device, brush);
    painter_.setWorldTransform(world);
}

} // namespace qm
