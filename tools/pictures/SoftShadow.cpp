// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoftShadow.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace qm::pictures {
namespace {

// One box blur along a line of `count` values `step` bytes apart; edges repeat outward.
void blurLine(uchar *line, int count, qsizetype step, int radius, std::vector<int> &copy)
{
    copy.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        copy[std::size_t(i)] = line[i * step];
    const auto at = [&](int i) { return copy[std::size_t(std::clamp(i, 0, count - 1))]; };
    const int width = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        line[i * step] = uchar((sum + width / 2) / width);
        sum += at(i + radius + 1) - at(i - radius);
    }
}

// Three box passes each way come close to a gaussian blur.
void blur(QImage &alpha, int radius)
{
    std::vector<int> copy;
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < alpha.height(); ++y)
            blurLine(alpha.scanLine(y), alpha.width(), 1, passRadius, copy);
        for (int x = 0; x < alpha.width(); ++x)
            blurLine(alpha.bits() + x, alpha.height(), alpha.bytesPerLine(), passRadius, copy);
    }
}

QImage coloured(const QImage &alpha, const QColor &colour)
{
    QImage out(alpha.size(), QImage::Format_ARGB32);
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar *in = alpha.constScanLine(y);
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < alpha.width(); ++x)
            row[x] =
                qRgba(colour.red(), colour.green(), colour.blue(), in[x] * colour.alpha() / 255);
    }
    return out;
}

} // namespace

QImage SoftShadow(const QPainterPath &shape, QSize size, const QColor &colour, int radius)
{
    QImage alpha(size, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, Qt::black);
    }
    blur(alpha, radius);
    return coloured(alpha, colour);
}

} // namespace qm::pictures
