// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormatMetrics.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>

namespace qm {
namespace {

// The font's size in pixels, without looking the font up.
double pixelsOf(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96;
    return std::max(font.pointSizeF(), 0.0) * dpi / 72;
}

// No font's characters are wider than two of its sizes, nor its lines taller than three.
LineMetrics unmeasuredMetrics(const QFont &font)
{
    const double pixels = std::max(pixelsOf(font), 1.0);
    return {2 * pixels, 3 * pixels};
}

} // namespace

LineMetrics MeasuredMetrics(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const double pixels = QFontInfo(font).pixelSize();
    const double advance = std::max({metrics.horizontalAdvance(QChar(u'\u4E2D')),
                                     metrics.horizontalAdvance(QChar(u'W')), pixels, 1.0});
    return {advance, std::max(metrics.lineSpacing(), 1.5 * pixels)};
}

LineMetrics FormatMetrics::of(const QTextFragment &fragment)
{
    const int index = fragment.charFormatIndex();
    auto it = formats_.constFind(index);
    if (it == formats_.constEnd())
        it = formats_.insert(index,
                             ofFont(fragment.charFormat().font().resolve(document_.defaultFont())));
    return *it;
}

LineMetrics FormatMetrics::ofFont(const QFont &font)
{
    const QString key = font.key();
    if (const auto it = fonts_.constFind(key); it != fonts_.constEnd())
        return *it;
    if (fonts_.size() >= MaxMeasured)
        return unmeasuredMetrics(font);
    return *fonts_.insert(key, MeasuredMetrics(font));
}

} // namespace qm
