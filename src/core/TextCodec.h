// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <string>
#include <string_view>

// Conversions between the collection's byte strings and Unicode, all through ICU's
// converters. Bytes that a code page does not define decode to U+FFFD; nothing is dropped.
namespace qm {

// Code page 936 (GBK), the encoding of every text in the collection.
std::u16string DecodeGbk(BytesView bytes);
Bytes EncodeGbk(std::u16string_view text);

// A file name of the collection: each character decoded as DecodeGbk does, so that a name
// reads as the same characters on screen and on disk; GB18030 only for a character code
// page 936 leaves undefined (its four-byte codes). A trail byte, 0x5C included, always stays
// inside its character.
std::u16string DecodeGbkPath(BytesView bytes);

// GB18030, the superset of GBK that holds every Unicode character.
std::u16string DecodeGb18030(BytesView bytes);
Bytes EncodeGb18030(std::u16string_view text);

// Any code page ICU knows by name ("windows-1252", "ibm-943", ...). Unknown names decode
// as windows-1252, the code page of Western rich text.
std::u16string DecodeCodePage(BytesView bytes, const char *codePageName);

std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);

} // namespace qm
