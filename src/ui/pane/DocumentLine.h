// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextBlock>

class QTextDocument;

namespace qm {

// One laid-out line of a document, found by its height and walked line by line across
// paragraphs. Tops and bottoms are in document coordinates.
class DocumentLine
{
public:
    // The line at height `y`, or the nearest one; invalid for a document without lines.
    static DocumentLine at(const QTextDocument &document, double y);

    bool isValid() const { return block_.isValid(); }
    double top() const;
    double bottom() const;
    // Invalid past the first or the last line.
    DocumentLine next() const;
    DocumentLine previous() const;

    // The first line that starts at or below `y`, or the last one that starts at or above
    // it; invalid where there is none.
    static DocumentLine atOrAfter(const QTextDocument &document, double y);
    static DocumentLine atOrBefore(const QTextDocument &document, double y);

    // Whether the toolkit's layout, which runs a piece at a time, has reached the end. Asking
    // for a line below what is laid out lays out everything above it first.
    static bool layoutReachedEnd(const QTextDocument &document);

private:
    DocumentLine() = default;
    DocumentLine(QTextBlock block, int index) : block_(std::move(block)), index_(index) {}

    QTextBlock block_;
    int index_ = 0;
};

} // namespace qm
