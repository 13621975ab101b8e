// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutHeightEstimate.h"

#include "LayoutBounds.h"

#include <algorithm>

namespace qm {

void LayoutHeightEstimate::beginParagraph(double spacing, double width)
{
    height_ += std::max(spacing, 0.0);
    width_ = std::max(width, 1.0);
    x_ = 0;
    lineHeight_ = 0;
}

qsizetype LayoutHeightEstimate::addText(QStringView text, const LineMetrics &metrics)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isLowSurrogate())
            continue; // one character with the high half before it
        const bool fits = (c == u'\n' || c == QChar::LineSeparator)
                              ? endLine(metrics.height)
                              : add(metrics.advance, metrics.height);
        if (!fits)
            return i;
    }
    return text.size();
}

bool LayoutHeightEstimate::addObject(double width, double height)
{
    return add(std::max(width, 0.0), std::max(height, 0.0));
}

bool LayoutHeightEstimate::endParagraph(const LineMetrics &metrics)
{
    return lineHeight_ > 0 || endLine(metrics.height);
}

// An item that does not fit on the line starts the next one; a line grows to its tallest.
bool LayoutHeightEstimate::add(double advance, double height)
{
    if (lineHeight_ > 0 && x_ + advance > width_) {
        x_ = 0;
        lineHeight_ = 0;
    }
    x_ += advance;
    if (height > lineHeight_) {
        height_ += height - lineHeight_;
        lineHeight_ = height;
    }
    return height_ <= MaxLayoutHeight;
}

bool LayoutHeightEstimate::endLine(double emptyHeight)
{
    if (lineHeight_ == 0)
        height_ += emptyHeight;
    x_ = 0;
    lineHeight_ = 0;
    return height_ <= MaxLayoutHeight;
}

} // namespace qm
