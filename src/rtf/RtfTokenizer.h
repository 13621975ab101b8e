// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"
#include "RtfCodePages.h"
#include "RtfToken.h"

#include <cstddef>

namespace qm {

// Splits rich text into tokens, one call at a time, never looking back: the whole content
// is read in one pass whatever its nesting.
class RtfTokenizer
{
public:
    explicit RtfTokenizer(BytesView content) : content_(content) {}

    // How raw text bytes pair up: set by the reader for the code page in force.
    void setLeadBytes(LeadBytes scheme) { leadBytes_ = scheme; }

    RtfToken next();

private:
    bool atEnd() const { return pos_ >= content_.size(); }
    unsigned char peek() const { return static_cast<unsigned char>(content_[pos_]); }
    bool control(RtfToken &token);
    RtfToken word();
    void parameter(RtfToken &token);
    bool hexByte(RtfToken &token);
    RtfToken text();
    RtfToken binary(std::int32_t count);

    BytesView content_;
    std::size_t pos_ = 0;
    LeadBytes leadBytes_ = LeadBytes::None;
};

// The value of a hexadecimal digit, or -1 for any other byte.
int HexDigitValue(unsigned char c);

} // namespace qm
