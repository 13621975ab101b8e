// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace qm {

// Where the text of a group goes.
enum class Destination : std::uint8_t
{
    Body,
    FontTable,
    ColorTable,
    Picture,
    Skip, // read for its braces only
};

enum class Underline : std::uint8_t
{
    None,
    Single,
    Dotted,
    Dash,
    DashDot,
    DashDotDot,
    Wave,
};

// How text after a tab lines up at its stop.
enum class TabKind : std::uint8_t
{
    Left,
    Center,
    Right,
    Decimal,
};

struct TabStop
{
    std::int32_t position = 0; // twips from the left edge of the text
    TabKind kind = TabKind::Left;
};

enum class Alignment : std::uint8_t
{
    Left,
    Center,
    Right,
    Justify,
};

// Superscript and subscript text is smaller, above or below the line's base line.
enum class Script : std::uint8_t
{
    Normal,
    Super,
    Sub,
};

// Character properties; 0 and -1 stand for "as the document's default".
struct CharacterState
{
    std::int32_t font = -1; // number in the font table
    std::int32_t halfPoints = 0;
    std::int32_t foreground = 0; // colour table indexes; 0 is the automatic colour
    std::int32_t background = 0;
    std::int32_t highlight = 0;
    std::int32_t raise = 0; // half points above the base line, below it when negative
    Script script = Script::Normal;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false;
    Underline underline = Underline::None;

    bool operator==(const CharacterState &) const = default;
};

// Paragraph properties, in twips.
struct ParagraphState
{
    Alignment alignment = Alignment::Left;
    std::int32_t leftIndent = 0;
    std::int32_t rightIndent = 0;
    std::int32_t firstIndent = 0;
    std::int32_t spaceBefore = 0;
    std::int32_t spaceAfter = 0;
    // Above 0 the least distance of lines, below 0 their exact distance, 0 for single
    // spacing; with `lineMultiple` a multiple of single spacing, 240 for one.
    std::int32_t lineSpacing = 0;
    bool lineMultiple = false;
    // Set stops in the order given; past MaxTabStops further ones are dropped.
    static constexpr std::size_t MaxTabStops = 32;
    std::array<TabStop, MaxTabStops> tabs{};
    std::uint8_t tabCount = 0;
    TabKind nextTab = TabKind::Left; // \tqr, \tqc and \tqdec apply to the \tx after them
};

// Everything a closing brace restores.
struct GroupState
{
    CharacterState characters;
    ParagraphState paragraph;
    Destination destination = Destination::Body;
    // Inside \upr: where the text of its \*\ud group goes; its ANSI group is skipped.
    Destination unicodePairTarget = Destination::Skip;
    bool inUnicodePair = false;
    std::int32_t unicodeSkip = 1; // fallback characters after \uN
};

} // namespace qm
