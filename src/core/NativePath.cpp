// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NativePath.h"

#include "TextCodec.h"

#include <algorithm>

namespace qm {
namespace {

// One conversion of the whole path gives what decoding it character by character gives
// wherever code page 936 defines every character; only a path holding one it leaves
// undefined takes the slow way.
std::u16string decodedWithSlashes(BytesView rest)
{
    std::u16string text = DecodeGbk(rest);
    if (text.find(u'\uFFFD') != std::u16string::npos)
        text = DecodeGbkPath(rest);
    std::replace(text.begin(), text.end(), u'\\', u'/');
    return text;
}

} // namespace

std::string NativeRest(BytesView rest)
{
    return ToUtf8(decodedWithSlashes(rest));
}

std::u16string DisplayPath(const CollectionPath &path)
{
    return FromUtf8(path.root) + decodedWithSlashes(path.rest);
}

bool NativeRestClimbsOut(std::string_view nativeRest)
{
    std::size_t from = 0;
    while (from <= nativeRest.size()) {
        const auto slash = std::min(nativeRest.find('/', from), nativeRest.size());
        if (nativeRest.substr(from, slash - from) == "..")
            return true;
        from = slash + 1;
    }
    return false;
}

} // namespace qm
