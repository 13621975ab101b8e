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

} // namespace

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
