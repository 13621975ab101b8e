// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringView>
#include <QTextFormat>
#include <QTextOption>
#include <QtGlobal>

namespace qm {

// How wide a character and how tall a line of a font are at most, in pixels.
struct LineMetrics
{
    double advance = 1;
    double height = 1;
};

// Where a paragraph's tabs stop: its own positions first, then every multiple of the
// distance, as the toolkit places them.
class TabStops
{
public:
    TabStops() = default;
    // The stops a paragraph laid out with `option` meets.
    explicit TabStops(const QTextOption &option);
    // The first stop past `x`.
    double after(double x) const;

private:
    QList<QTextOption::Tab> positions_;
    double distance_ = 0;
};

// Adds up, paragraph by paragraph, a height that a text layout does not exceed: every
// character as wide as the font's widest common one, lines broken anywhere, a tab as wide as
// the way to its stop, each line as tall as its tallest item. Stops taking content once the sum
// would pass MaxLayoutHeight.
class LayoutHeightEstimate
{
public:
    // `spacing` is the space above and below the paragraph, `width` its lines' width; the
    // line height that `lineSpacing` sets, at least, exactly or as a multiple, makes each line
    // of its items' height.
    void beginParagraph(double spacing, double width, TabStops tabs = TabStops(),
                        const QTextBlockFormat &lineSpacing = QTextBlockFormat());
    // How many characters fit; '\n' and U+2028 end a line.
    qsizetype addText(QStringView text, const LineMetrics &metrics);
    // False when an inline object of that size does not fit.
    bool addObject(double width, double height);
    // An empty paragraph still has a line; false when that does not fit.
    bool endParagraph(const LineMetrics &metrics);

    double height() const { return height_; }

private:
    bool add(double advance, double height);
    bool addTab(double height);
    bool grow(double height);
    void breakLine();
    bool endLine(double emptyHeight);

    double height_ = 0;
    double width_ = 1;
    double x_ = 0;
    TabStops tabs_;
    QTextBlockFormat lineSpacing_;
    double itemsHeight_ = 0; // of the line's tallest item; 0 while the line holds nothing
    double lineHeight_ = 0;  // as the paragraph's spacing makes it
};

} // namespace qm
