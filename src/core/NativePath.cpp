// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NativePath.h"

#include "TextCodec.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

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

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

struct DirCloser
{
    void operator()(DIR *dir) const { closedir(dir); }
};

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

std::optional<std::string> FindIgnoringCase(int folder, const std::string &name)
{
    // The listing needs a descriptor of its own that can read: the folder's may be O_PATH.
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return std::nullopt;
    const std::unique_ptr<DIR, DirCloser> dir(fdopendir(listing));
    if (!dir) {
        close(listing);
        return std::nullopt;
    }
    std::optional<std::string> best;
    while (const dirent *entry = readdir(dir.get())) {
        const std::string_view candidate = entry->d_name;
        if (sameIgnoringAsciiCase(candidate, name) && (!best || candidate < *best))
            best = std::string(candidate);
    }
    return best;
}

} // namespace qm
