// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutHeightEstimate.h"

#include "LayoutBounds.h"

#include <algorithm>
#include <cmath>

namespace qm {

TabStops::TabStops(const QTextOption &option)
    : positions_(option.tabs()), distance_(option.tabStopDistance())
{}

// The first position past x in the order given, else the next multiple of the distance
// (the toolkit's own 80 pixels when none is set).
double TabStops::after(double x) const
{
    for (const QTextOption::Tab &tab : positions_) {
        if (tab.position > x)
            return tab.position;
    }
    const double distance = distance_ > 0 ? distance_ : 80;
    return (std::floor(x / distance) + 1) * distance;
}

void LayoutHeightEstimate::beginParagraph(double spacing, double width, TabStops tabs,
                                          const QTextBlockFormat &lineSpacing)
{
    height_ += std::max(spacing, 0.0);
    width_ = std::max(width, 1.0);
    tabs_ = std::move(tabs);
    lineSpacing_ = lineSpacing;
    breakLine();
}

qsizetype LayoutHeightEstimate::addText(QStringView text, const LineMetrics &metrics)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isLowSurrogate())
            continue; // one character with the high half before it
        bool fits = true;
        if (c == u'\n' || c == QChar::LineSeparator)
            fits = endLine(metrics.height);
        else if (c == u'\t')
            fits = addTab(metrics.height);
        else
            fits = add(metrics.advance, metrics.height);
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
    return itemsHeight_ > 0 || endLine(metrics.height);
}

// An item that does not fit on the line starts the next one; a line grows to its tallest.
bool LayoutHeightEstimate::add(double advance, double height)
{
    if (itemsHeight_ > 0 && x_ + advance > width_)
        breakLine();
    x_ += advance;
    return grow(height);
}

// A tab whose stop lies past the line's end starts the next line, unless it is the first
// item of its line; there it stays, and whatever follows it starts the next.
bool LayoutHeightEstimate::addTab(double height)
{
    if (itemsHeight_ > 0 && tabs_.after(x_) > width_)
        breakLine();
    x_ = tabs_.after(x_);
    return grow(height);
}

void LayoutHeightEstimate::breakLine()
{
    x_ = 0;
    itemsHeight_ = 0;
    lineHeight_ = 0;
}

// Every kind of spacing grows with the items' height, so the tallest item decides.
bool LayoutHeightEstimate::grow(double height)
{
    if (height > itemsHeight_) {
        itemsHeight_ = height;
        const double spaced = std::max(lineSpacing_.lineHeight(height), 0.0);
        height_ += std::max(spaced - lineHeight_, 0.0);
        lineHeight_ = std::max(spaced, lineHeight_);
    }
    return height_ <= MaxLayoutHeight;
}

bool LayoutHeightEstimate::endLine(double emptyHeight)
{
    if (itemsHeight_ == 0)
        grow(emptyHeight);
    breakLine();
    return height_ <= MaxLayoutHeight;
}

} // namespace qm
