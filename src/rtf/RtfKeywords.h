// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace qm {

// What a control word is about; the reader handles each group in its own place.
enum class KeywordGroup : std::uint8_t
{
    Unknown, // ignored, as readers must ignore words they do not know
    Document,
    Destination,
    Skipped, // a destination whose content is never shown
    Font,
    Color,
    CharacterFormat,
    ParagraphFormat,
    ParagraphEnd,
    Text, // stands for one character
    Unicode,
    Picture,
};

enum class Keyword : std::uint8_t
{
    None,
    // Document
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCodePage,
    DefaultFont,
    DefaultTab,
    // Destination
    FontTable,
    ColorTable,
    Pict,
    ShapePicture,
    UnicodePair,   // \upr: an ANSI group and a \*\ud group saying the same
    UnicodeOfPair, // \ud
    // Font
    Font,
    FontCharset,
    FontCodePage,
    // Color
    Red,
    Green,
    Blue,
    // CharacterFormat
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineDotted,
    UnderlineDash,
    UnderlineDashDot,
    UnderlineDashDotDot,
    UnderlineWave,
    UnderlineNone,
    Strike,
    Hidden,
    FontSize,
    Foreground,
    Background,
    Highlight,
    Superscript,
    Subscript,
    NoSuperSub,
    Raise,
    Lower,
    // ParagraphFormat
    Pard,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineSpacingMultiple,
    TabPosition,
    TabCenter,
    TabRight,
    TabDecimal,
    // Unicode
    UnicodeCharacter,
    UnicodeSkip,
    // Picture
    PngBlip,
    JpegBlip,
    WidthGoal,
    HeightGoal,
    ScaleX,
    ScaleY,
};

struct KeywordInfo
{
    KeywordGroup group = KeywordGroup::Unknown;
    Keyword keyword = Keyword::None;
    char16_t character = 0; // for KeywordGroup::Text
};

KeywordInfo LookUpKeyword(std::string_view name);

} // namespace qm
