// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IndexedColours.h"

#include <limits>
#include <stdexcept>

namespace qm::pictures {
namespace {

int distance(QRgb a, QRgb b)
{
    const QRgb pa = qPremultiply(a);
    const QRgb pb = qPremultiply(b);
    const auto square = [](int d) { return d * d; };
    return square(qRed(pa) - qRed(pb)) + square(qGreen(pa) - qGreen(pb)) +
           square(qBlue(pa) - qBlue(pb)) + square(qAlpha(pa) - qAlpha(pb));
}

int nearest(QRgb colour, const QList<QRgb> &palette)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int d = distance(colour, palette[i]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

QImage ToIndexed(const QImage &drawing, const QList<QRgb> &palette)
{
    if (palette.isEmpty() || palette.size() > 16)
        throw std::invalid_argument("a 16-colour picture needs 1 to 16 palette entries");
    const QImage argb = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            out[x] = uchar(nearest(in[x], palette));
    }
    return indexed;
}

} // namespace qm::pictures
