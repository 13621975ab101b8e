// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SourceText.h"

#include <fstream>
#include <iterator>
#include <unicode/ustring.h>

namespace qm::sample {
namespace {

void checkUtf8(const SourceLine &line)
{
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(nullptr, 0, &length, line.text.data(), static_cast<int32_t>(line.text.size()),
                  &status);
    if (status == U_INVALID_CHAR_FOUND || status == U_ILLEGAL_CHAR_FOUND)
        throw BuildError(line.place, "the line is not UTF-8");
    for (const char c : line.text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F)
            throw BuildError(line.place, "control character " + std::to_string(byte));
    }
}

} // namespace

std::vector<SourceLine> SplitSourceLines(std::string_view content, const std::string &file)
{
    std::vector<SourceLine> lines;
    int number = 0;
    while (!content.empty()) {
        const auto lf = content.find('\n');
        std::string_view text = content.substr(0, lf);
        content.remove_prefix(lf == std::string_view::npos ? content.size() : lf + 1);
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        SourceLine line{{file, ++number}, std::string(text)};
        checkUtf8(line);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<SourceLine> ReadSourceLines(const std::filesystem::path &path, const std::string &file)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw BuildError({file, 0}, "cannot be read");
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return SplitSourceLines(content, file);
}

} // namespace qm::sample
