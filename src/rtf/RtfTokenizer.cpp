// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfTokenizer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qm {
namespace {

// Writers use both cases in control words (\trwWidth, \mmathPr): all letters belong to it.
bool isWordLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool endsText(unsigned char c)
{
    return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n';
}

} // namespace

int HexDigitValue(unsigned char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

RtfToken RtfTokenizer::next()
{
    RtfToken token;
    while (!atEnd()) {
        const unsigned char c = peek();
        if (c == '{' || c == '}') {
            ++pos_;
            token.kind = c == '{' ? RtfToken::Kind::GroupOpen : RtfToken::Kind::GroupClose;
            return token;
        }
        if (c == '\r' || c == '\n') {
            ++pos_; // line ends in the markup mean nothing
            continue;
        }
        if (c != '\\')
            return text();
        ++pos_;
        if (control(token))
            return token;
    }
    return token;
}

// After a backslash. False when nothing usable follows (a cut-off escape).
bool RtfTokenizer::control(RtfToken &token)
{
    if (atEnd())
        return false;
    const unsigned char c = peek();
    if (isWordLetter(c)) {
        token = word();
        return true;
    }
    if (c == '\'')
        return hexByte(token);
    ++pos_;
    if (c == '\r' || c == '\n') {
        token.kind = RtfToken::Kind::Word; // a backslash before a line end is a paragraph
        token.text = "par";
        return true;
    }
    token.kind = RtfToken::Kind::Symbol;
    token.symbol = static_cast<char>(c);
    return true;
}

RtfToken RtfTokenizer::word()
{
    RtfToken token;
    token.kind = RtfToken::Kind::Word;
    const std::size_t start = pos_;
    while (!atEnd() && isWordLetter(peek()))
        ++pos_;
    token.text = content_.substr(start, pos_ - start);
    parameter(token);
    if (!atEnd() && peek() == ' ')
        ++pos_; // the space only ends the word
    if (token.text == "bin" && token.hasParameter && token.parameter > 0)
        return binary(token.parameter);
    return token;
}

// Digits beyond the 32-bit range are read but clamp the value.
void RtfTokenizer::parameter(RtfToken &token)
{
    const bool negative = !atEnd() && peek() == '-';
    const std::size_t digits = pos_ + (negative ? 1 : 0);
    if (digits >= content_.size() || !isDigit(static_cast<unsigned char>(content_[digits])))
        return;
    pos_ = digits;
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t value = 0;
    while (!atEnd() && isDigit(peek())) {
        value = std::min(limit, value * 10 + (peek() - '0'));
        ++pos_;
    }
    value = negative ? -value : std::min(value, limit - 1);
    token.parameter = static_cast<std::int32_t>(value);
    token.hasParameter = true;
}

// \'hh needs both digits; a cut-off escape is dropped with its one digit.
bool RtfTokenizer::hexByte(RtfToken &token)
{
    ++pos_;
    if (atEnd() || HexDigitValue(peek()) < 0)
        return false;
    const int high = HexDigitValue(peek());
    ++pos_;
    if (atEnd() || HexDigitValue(peek()) < 0)
        return false;
    const int low = HexDigitValue(peek());
    ++pos_;
    token.kind = RtfToken::Kind::HexByte;
    token.byte = static_cast<unsigned char>(high * 16 + low);
    return true;
}

RtfToken RtfTokenizer::text()
{
    const std::size_t start = pos_;
    while (!atEnd()) {
        const unsigned char c = peek();
        if (IsLeadByte(leadBytes_, c) && pos_ + 1 < content_.size())
            pos_ += 2;
        else if (endsText(c))
            break;
        else
            ++pos_;
    }
    RtfToken token;
    token.kind = RtfToken::Kind::Text;
    token.text = content_.substr(start, pos_ - start);
    return token;
}

// A count past the end takes what is left.
RtfToken RtfTokenizer::binary(std::int32_t count)
{
    const std::size_t length = std::min(content_.size() - pos_, std::size_t(count));
    RtfToken token;
    token.kind = RtfToken::Kind::Binary;
    token.text = content_.substr(pos_, length);
    pos_ += length;
    return token;
}

} // namespace qm
