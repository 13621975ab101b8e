#include "Gbk.h"

#include "TextCodec.h"

#include <cstdio>

namespace qm::sample {
namespace {

// The converter substitutes what it cannot encode, so a character is taken only when its
// bytes decode back to it.
bool roundTrips(std::u16string_view text, const Bytes &bytes)
{
    return DecodeGbk(bytes) == text;
}

std::string describe(std::u16string_view character)
{
    char32_t code = character[0];
    if (character.size() == 2)
        code = 0x10000 + ((code - 0xD800) << 10) + (character[1] - 0xDC00);
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
    return std::string(hex) + " \"" + ToUtf8(character) + "\"";
}

} // namespace

Bytes ToGbk(std::string_view utf8, const SourcePlace &place)
{
    const std::u16string text = FromUtf8(utf8);
    Bytes bytes = EncodeGbk(text);
    if (roundTrips(text, bytes))
        return bytes;
    for (std::size_t i = 0; i < text.size();) {
        const bool pair = text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size();
        const std::u16string_view character(text.data() + i, pair ? 2 : 1);
        if (!roundTrips(character, EncodeGbk(character)))
            throw BuildError(place, describe(character) + " has no code page 936 form");
        i += character.size();
    }
    throw BuildError(place, "the text does not survive code page 936");
}

} // namespace qm::sample
