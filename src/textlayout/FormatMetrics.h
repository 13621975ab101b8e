// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LayoutHeightEstimate.h"

#include <QHash>
#include <QString>

class QFont;
class QTextDocument;
class QTextFragment;

namespace qm {

// Wider and taller than any of the font's lines really are, fallback fonts included, so
// that the estimate stays above the height the layout reaches.
LineMetrics MeasuredMetrics(const QFont &font);

// The metrics of each fragment's font. A font is looked up once per format; past
// MaxMeasured fonts, the next are not looked up at all but bounded from their size, so that a
// document of thousands of fonts does not make the toolkit look up each of them.
class FormatMetrics
{
public:
    static constexpr int MaxMeasured = 64;

    explicit FormatMetrics(const QTextDocument &document) : document_(document) {}

    LineMetrics of(const QTextFragment &fragment);

private:
    LineMetrics ofFont(const QFont &font);

    const QTextDocument &document_;
    QHash<int, LineMetrics> formats_;
    QHash<QString, LineMetrics> fonts_;
};

} // namespace qm
