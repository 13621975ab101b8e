// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NativePath.h"

#include "TextCodec.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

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

std::vector<std::string> components(const std::string &path)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= path.size()) {
        const auto slash = std::min(path.find('/', from), path.size());
        if (slash > from)
            parts.emplace_back(path.substr(from, slash - from));
        from = slash + 1;
    }
    return parts;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// The entry of `folder` that equals `name` ignoring ASCII case; the smallest such name
// when there are several, so the choice does not depend on the folder's order.
std::optional<std::string> findIgnoringCase(const std::string &folder, const std::string &name)
{
    std::error_code error;
    std::optional<std::string> best;
    for (fs::directory_iterator entry(folder.empty() ? "/" : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        std::string candidate = entry->path().filename().native();
        if (sameIgnoringAsciiCase(candidate, name) && (!best || candidate < *best))
            best = std::move(candidate);
    }
    return best;
}

bool exists(const std::string &path, bool *isFolder)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status))
        return false;
    *isFolder = fs::is_directory(status);
    return true;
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

CaseResolution ResolveIgnoringCase(const std::string &nativePath)
{
    const std::vector<std::string> parts = components(nativePath);
    std::string current = nativePath.starts_with('/') ? "" : ".";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        std::string next = current + "/" + parts[i];
        bool isFolder = false;
        if (!exists(next, &isFolder)) {
            const auto found = findIgnoringCase(current, parts[i]);
            if (!found || !exists(current + "/" + *found, &isFolder))
                return {next,
                        last ? CaseResolution::Missing::File : CaseResolution::Missing::Folder};
            next = current + "/" + *found;
        }
        if (!last && !isFolder)
            return {next, CaseResolution::Missing::Folder};
        current = std::move(next);
    }
    return {current, CaseResolution::Missing::Nothing};
}

} // namespace qm
