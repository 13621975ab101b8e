// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfStateWords.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace qm {
namespace {

// Sizes a reader can use: from the least that word processors offer to a letter whose line
// fits the lower pane.
constexpr std::int32_t MinHalfPoints = 2;      // 1 pt
constexpr std::int32_t MaxHalfPoints = 288;    // 144 pt
constexpr std::int32_t MaxRaise = 3276;        // 1638 pt, half points
constexpr std::int32_t MaxTwips = 31680;       // 22 inches, the widest page
constexpr std::int32_t DefaultHalfPoints = 24; // \fs without a number
constexpr std::int32_t DefaultRaise = 6;       // \up and \dn without a number

// \b, \b1 switch on; \b0 switches off.
bool toggle(const RtfToken &word)
{
    return !word.hasParameter || word.parameter != 0;
}

std::int32_t colorIndex(const RtfToken &word)
{
    return std::max(word.parameter, 0);
}

std::int32_t twips(const RtfToken &word)
{
    return std::clamp(word.parameter, -MaxTwips, MaxTwips);
}

std::int32_t spacing(const RtfToken &word)
{
    return std::clamp(word.parameter, 0, MaxTwips);
}

std::int32_t halfPoints(const RtfToken &word)
{
    if (!word.hasParameter)
        return DefaultHalfPoints;
    return word.parameter <= 0 ? 0 : std::clamp(word.parameter, MinHalfPoints, MaxHalfPoints);
}

std::int32_t raise(const RtfToken &word)
{
    return word.hasParameter ? std::clamp(word.parameter, -MaxRaise, MaxRaise) : DefaultRaise;
}

void underline(const RtfToken &word, Underline style, CharacterState &state)
{
    state.underline = toggle(word) ? style : Underline::None;
}

void addTabStop(const RtfToken &word, ParagraphState &state)
{
    const TabKind kind = std::exchange(state.nextTab, TabKind::Left);
    if (state.tabCount < ParagraphState::MaxTabStops)
        state.tabs[state.tabCount++] = TabStop{spacing(word), kind};
}

} // namespace

void ApplyCharacterWord(Keyword keyword, const RtfToken &word, CharacterState &state)
{
    switch (keyword) {
    case Keyword::Plain:
        state = CharacterState{};
        break;
    case Keyword::Bold:
        state.bold = toggle(word);
        break;
    case Keyword::Italic:
        state.italic = toggle(word);
        break;
    case Keyword::Strike:
        state.strike = toggle(word);
        break;
    case Keyword::Hidden:
        state.hidden = toggle(word);
        break;
    case Keyword::Underline:
        underline(word, Underline::Single, state);
        break;
    case Keyword::UnderlineDotted:
        underline(word, Underline::Dotted, state);
        break;
    case Keyword::UnderlineDash:
        underline(word, Underline::Dash, state);
        break;
    case Keyword::UnderlineDashDot:
        underline(word, Underline::DashDot, state);
        break;
    case Keyword::UnderlineDashDotDot:
        underline(word, Underline::DashDotDot, state);
        break;
    case Keyword::UnderlineWave:
        underline(word, Underline::Wave, state);
        break;
    case Keyword::UnderlineNone:
        state.underline = Underline::None;
        break;
    case Keyword::FontSize:
        state.halfPoints = halfPoints(word);
        break;
    case Keyword::Foreground:
        state.foreground = colorIndex(word);
        break;
    case Keyword::Background:
        state.background = colorIndex(word);
        break;
    case Keyword::Highlight:
        state.highlight = colorIndex(word);
        break;
    case Keyword::Superscript:
        state.script = Script::Super;
        break;
    case Keyword::Subscript:
        state.script = Script::Sub;
        break;
    case Keyword::NoSuperSub:
        state.script = Script::Normal;
        break;
    case Keyword::Raise:
        state.raise = raise(word);
        break;
    case Keyword::Lower:
        state.raise = -raise(word);
        break;
    default:
        break;
    }
}

void ApplyParagraphWord(Keyword keyword, const RtfToken &word, ParagraphState &state)
{
    switch (keyword) {
    case Keyword::Pard:
        state = ParagraphState{};
        break;
    case Keyword::AlignLeft:
        state.alignment = Alignment::Left;
        break;
    case Keyword::AlignCenter:
        state.alignment = Alignment::Center;
        break;
    case Keyword::AlignRight:
        state.alignment = Alignment::Right;
        break;
    case Keyword::AlignJustify:
        state.alignment = Alignment::Justify;
        break;
    case Keyword::LeftIndent:
        state.leftIndent = twips(word);
        break;
    case Keyword::RightIndent:
        state.rightIndent = twips(word);
        break;
    case Keyword::FirstIndent:
        state.firstIndent = twips(word);
        break;
    case Keyword::SpaceBefore:
        state.spaceBefore = spacing(word);
        break;
    case Keyword::SpaceAfter:
        state.spaceAfter = spacing(word);
        break;
    case Keyword::LineSpacing:
        state.lineSpacing = twips(word);
        break;
    case Keyword::LineSpacingMultiple:
        state.lineMultiple = toggle(word);
        break;
    case Keyword::TabPosition:
        addTabStop(word, state);
        break;
    case Keyword::TabCenter:
        state.nextTab = TabKind::Center;
        break;
    case Keyword::TabRight:
        state.nextTab = TabKind::Right;
        break;
    case Keyword::TabDecimal:
        state.nextTab = TabKind::Decimal;
        break;
    default:
        break;
    }
}

} // namespace qm
