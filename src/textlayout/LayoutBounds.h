// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <QTextOption>
#include <QtGlobal>

class QFont;
class QTextDocument;

// Bounds on what a pane's text layout is given. Qt's layout slows down with the square of a
// paragraph's length, and a text view whose content is taller than 2^23 pixels never
// finishes laying it out; a content of any shape must show within seconds.
namespace qm {

// Characters a pane shows at most; beyond that a file is not text to read.
inline constexpr qsizetype MaxLayoutCharacters = 8 << 20;
// Longer paragraphs are shown as several.
inline constexpr qsizetype MaxLayoutParagraph = 4096;
// Where the toolkit's layout of a text view never ends, in pixels.
inline constexpr double ToolkitLayoutHeight = 1 << 23;
// Half of that: the height is estimated, not measured.
inline constexpr double MaxLayoutHeight = ToolkitLayoutHeight / 2;

// The toolkit measures the rest of the paragraph at each tab that goes to a stop the
// paragraph sets: that work, tabs times characters, summed over a document, at most.
inline constexpr qsizetype MaxTabWork = 16 << 20;

// Ends a pane whose content was cut, as a line of its own.
QString CutMark();

// The number of characters of plain text, lines ended by '\n', that stay below
// MaxLayoutHeight at `textWidth` pixels in `font`, its tabs stopping where `option` says.
qsizetype PlainTextThatFits(QStringView text, const QFont &font, double textWidth,
                            const QTextOption &option = QTextOption());

// Breaks paragraphs longer than MaxLayoutParagraph, never inside a surrogate pair.
void SplitLongParagraphs(QTextDocument &document);

// Takes their own stops from the paragraphs past MaxTabWork: they keep the default ones.
// True when any lost its stops.
bool BoundTabWork(QTextDocument &document);

// Cuts the document where its height at `textWidth` would pass MaxLayoutHeight and ends it
// with the cut mark. True when it was cut.
bool BoundLayoutHeight(QTextDocument &document, double textWidth);

// All of the above: a document that a pane of `textWidth` can lay out.
void FitForLayout(QTextDocument &document, double textWidth);

// The same for plain text, lines ended by '\n', in `font`: at most MaxLayoutCharacters,
// paragraphs longer than MaxLayoutParagraph broken, never inside a surrogate pair, combining
// marks past MarkRunLimit left out, and what would pass MaxLayoutHeight cut and marked.
QString FitPlainTextForLayout(QStringView text, const QFont &font, double textWidth,
                              const QTextOption &option = QTextOption());

} // namespace qm
