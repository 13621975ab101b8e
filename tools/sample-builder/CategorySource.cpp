// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CategorySource.h"

#include "Gbk.h"

#include <map>
#include <string_view>

namespace qm::sample {
namespace {

constexpr std::string_view RecordEnd = "END>";

// A header value that becomes a line of the index record.
void checkRecordLine(const std::string &value, const std::string &key, const SourcePlace &place)
{
    if (value.empty())
        throw BuildError(place, "\"" + key + "\" is empty");
    if (value.find(RecordEnd) != std::string::npos)
        throw BuildError(place, "\"" + key + "\" may not hold \"END>\"");
}

void checkText(CategoryItem &item)
{
    while (!item.text.empty() &&
           item.text.back().text.find_first_not_of(" \t") == std::string::npos)
        item.text.pop_back();
    if (item.text.empty())
        throw BuildError(item.place, "the item has no text");
    const bool looksRich = item.text.front().text.starts_with("{\\rtf");
    if (item.format == ItemFormat::Rtf && !item.text.front().text.starts_with("{\\rtf1"))
        throw BuildError(item.text.front().place, "rich text must begin with {\\rtf1");
    if (item.format != ItemFormat::Rtf && looksRich)
        throw BuildError(item.text.front().place, "plain text that would be taken for rich "
                                                  "text; name the source *.rtf");
}

// Group braces must close, or the pane would take the item for plain text.
void checkBraces(const CategoryItem &item)
{
    int depth = 0;
    for (const SourceLine &line : item.text) {
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const char c = line.text[i];
            if (c == '\\')
                ++i; // \{ \} \\ are text
            else if (c == '{')
                ++depth;
            else if (c == '}' && --depth < 0)
                throw BuildError(line.place, "'}' without its '{'");
        }
    }
    if (depth != 0)
        throw BuildError(item.place, "the rich text leaves a group open");
}

} // namespace

void CheckItemTitle(const std::string &title, const SourcePlace &place)
{
    if (title.empty())
        throw BuildError(place, "the title is empty");
    if (title.find_first_of("/\\:*?\"<>|") != std::string::npos)
        throw BuildError(place, "the title names the item's file and may not hold "
                                "/ \\ : * ? \" < > |");
    if (title.find(',') != std::string::npos)
        throw BuildError(place, "the title may not hold ',', which divides the record's "
                                "title line");
    if (title.front() == ' ' || title.back() == ' ' || title.back() == '.')
        throw BuildError(place, "the title may not begin or end with a space or end with '.'");
    checkRecordLine(title, "title", place);
    // Keeps the whole path within the 259 bytes the program opens, in any sensible folder.
    if (ToGbk(title, place).size() > 60)
        throw BuildError(place, "the title is longer than 60 bytes in code page 936");
}

CategoryItem ParseCategoryItem(const std::vector<SourceLine> &lines, bool rtf)
{
    if (lines.empty())
        throw BuildError({}, "the item is empty");
    CategoryItem item;
    item.place = {lines.front().place.file, 0};
    std::map<std::string, std::string> header;
    std::size_t at = 0;
    for (; at < lines.size() && lines[at].text != "---"; ++at) {
        const SourceLine &line = lines[at];
        ToGbk(line.text, line.place);
        const auto colon = line.text.find(": ");
        if (colon == std::string::npos)
            throw BuildError(line.place, "a header line is \"key: value\"; \"---\" ends them");
        const std::string key = line.text.substr(0, colon);
        if (!header.emplace(key, line.text.substr(colon + 2)).second)
            throw BuildError(line.place, "\"" + key + "\" given twice");
    }
    if (at == lines.size())
        throw BuildError(item.place, "no \"---\" line after the header");
    for (std::size_t i = at + 1; i < lines.size(); ++i) {
        ToGbk(lines[i].text, lines[i].place);
        item.text.push_back(lines[i]);
    }

    const auto take = [&](const std::string &key) {
        const auto found = header.find(key);
        if (found == header.end())
            return std::string();
        std::string value = found->second;
        header.erase(found);
        return value;
    };
    item.title = take("title");
    item.summary = take("summary");
    item.keywords = take("keywords");
    const std::string eol = take("eol");
    const std::string escapes = take("escapes");
    if (!header.empty())
        throw BuildError(item.place, "unknown header \"" + header.begin()->first + "\"");

    CheckItemTitle(item.title, item.place);
    checkRecordLine(item.summary, "summary", item.place);
    if (!item.keywords.empty())
        checkRecordLine(item.keywords, "keywords", item.place);
    if (rtf) {
        if (!eol.empty())
            throw BuildError(item.place, "\"eol\" is for plain text; rich text is written "
                                         "with CR LF");
        item.format = ItemFormat::Rtf;
        if (escapes == "hex")
            item.escapes = RtfEscapes::Hex;
        else if (escapes == "unicode")
            item.escapes = RtfEscapes::Unicode;
        else
            throw BuildError(item.place, "rich text needs \"escapes: hex\" or "
                                         "\"escapes: unicode\"");
    } else {
        if (!escapes.empty())
            throw BuildError(item.place, "\"escapes\" is for rich text");
        if (eol.empty() || eol == "crlf")
            item.format = ItemFormat::PlainCrLf;
        else if (eol == "lf")
            item.format = ItemFormat::PlainLf;
        else
            throw BuildError(item.place, "\"eol\" is crlf or lf");
    }
    checkText(item);
    if (rtf)
        checkBraces(item);
    return item;
}

} // namespace qm::sample
