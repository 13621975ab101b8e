// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RtfColorTable.h"
#include "RtfFontTable.h"
#include "RtfGroupState.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <cstdint>

// Group states as Qt formats. Only what the rich text sets becomes a property, so the rest
// follows the document's default font and the pane's colours.
namespace qm {

inline constexpr double TwipsPerPixel = 15.0; // at 96 dots per inch
inline constexpr double PixelsPerPoint = 96.0 / 72.0;
inline constexpr std::int32_t DefaultTabTwips = 720;
// How far a character format's text is raised, in points, down for negative ones. Qt raises
// by a share of the font's height, so the document's font turns it into that share.
inline constexpr int RaisePointsProperty = QTextFormat::UserProperty + 1;

QTextCharFormat CharFormatFor(const CharacterState &state, const RtfFontTable &fonts,
                              const RtfColorTable &colors);
// `defaultTab` is the distance of the stops that no tab word sets, in twips.
QTextBlockFormat BlockFormatFor(const ParagraphState &state,
                                std::int32_t defaultTab = DefaultTabTwips);

} // namespace qm
