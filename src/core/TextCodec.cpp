// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextCodec.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

namespace qm {
namespace {

constexpr char16_t Replacement = u'\uFFFD';

struct ConverterCloser
{
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

UConverter *open(const char *name)
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter *converter = ucnv_open(name, &status);
    if (U_FAILURE(status))
        return nullptr;
    // Illegal and unassigned bytes become U+FFFD, never a silent loss or a cut.
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr,
                        &status);
    return converter;
}

// Converters are costly to open; keep one per name for the thread's lifetime.
UConverter *converter(const char *name)
{
    thread_local std::map<std::string, Converter> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.emplace(name, Converter(open(name))).first;
    if (!it->second) {
        if (std::string_view(name) == "windows-1252")
            throw std::runtime_error("ICU has no windows-1252 converter");
        return converter("windows-1252");
    }
    return it->second.get();
}

std::u16string decode(BytesView bytes, UConverter *cnv)
{
    if (bytes.empty())
        return {};
    // One byte never yields more than one UTF-16 unit in these code pages, four bytes at
    // most two.
    std::u16string out(bytes.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(cnv, out.data(), static_cast<int32_t>(out.size()), bytes.data(),
                                    static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
        throw std::runtime_error(u_errorName(status));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

Bytes encode(std::u16string_view text, UConverter *cnv)
{
    if (text.empty())
        return {};
    Bytes out(text.size() * 4 + 1, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(cnv, out.data(), static_cast<int32_t>(out.size()),
                                      text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
        throw std::runtime_error(u_errorName(status));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

bool inRange(unsigned char b, unsigned char low, unsigned char high)
{
    return b >= low && b <= high;
}

// The number of bytes of the code page 936 or GB18030 character that starts `text`.
std::size_t characterLength(BytesView text)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (!inRange(at(0), 0x81, 0xFE) || text.size() < 2)
        return 1;
    if (inRange(at(1), 0x40, 0xFE) && at(1) != 0x7F)
        return 2;
    if (text.size() >= 4 && inRange(at(1), 0x30, 0x39) && inRange(at(2), 0x81, 0xFE) &&
        inRange(at(3), 0x30, 0x39))
        return 4;
    return 1;
}

} // namespace

std::u16string DecodeGbkPath(BytesView bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const BytesView one = bytes.substr(0, characterLength(bytes));
        bytes.remove_prefix(one.size());
        std::u16string character = decode(one, converter("windows-936"));
        if (character.find(Replacement) != std::u16string::npos)
            character = decode(one, converter("gb18030"));
        // A character either decodes whole or shows as one replacement, never as its bytes.
        if (character.find(Replacement) != std::u16string::npos && one.size() > 1)
            character = std::u16string(1, Replacement);
        text += character;
    }
    return text;
}

std::u16string DecodeGbk(BytesView bytes)
{
    return decode(bytes, converter("windows-936"));
}

Bytes EncodeGbk(std::u16string_view text)
{
    return encode(text, converter("windows-936"));
}

std::u16string DecodeGb18030(BytesView bytes)
{
    return decode(bytes, converter("gb18030"));
}

Bytes EncodeGb18030(std::u16string_view text)
{
    return encode(text, converter("gb18030"));
}

std::u16string DecodeCodePage(BytesView bytes, const char *codePageName)
{
    return decode(bytes, converter(codePageName));
}

std::u16string FromUtf8(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    std::u16string out(utf8.size() + 1, u'\0');
    int32_t n = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &n, utf8.data(),
                         static_cast<int32_t>(utf8.size()), Replacement, nullptr, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(u_errorName(status));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string ToUtf8(std::u16string_view text)
{
    if (text.empty())
        return {};
    std::string out(text.size() * 3 + 1, '\0');
    int32_t n = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &n, text.data(),
                       static_cast<int32_t>(text.size()), Replacement, nullptr, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(u_errorName(status));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

} // namespace qm
