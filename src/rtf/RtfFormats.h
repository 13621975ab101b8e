#pragma once

#include "RtfColorTable.h"
#include "RtfFontTable.h"
#include "RtfGroupState.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>

// Group states as Qt formats. Only what the rich text sets becomes a property, so the rest
// follows the document's default font and the pane's colours.
namespace qm {

inline constexpr double TwipsPerPixel = 15.0; // at 96 dots per inch

QTextCharFormat CharFormatFor(const CharacterState &state, const RtfFontTable &fonts,
                              const RtfColorTable &colors);
QTextBlockFormat BlockFormatFor(const ParagraphState &state);

} // namespace qm
