// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StrOps.h"

#include "FastScan.h"

#include <algorithm>

namespace qm {

Bytes Copy(BytesView text, Position start, Position count)
{
    return Bytes(CopyView(text, start, count));
}

BytesView CopyView(BytesView text, Position start, Position count)
{
    if (start < 1)
        start = 1;
    const auto size = static_cast<Position>(text.size());
    if (count <= 0 || start > size)
        return {};
    const Position available = size - start + 1;
    return text.substr(static_cast<std::size_t>(start - 1),
                       static_cast<std::size_t>(std::min(count, available)));
}

Position Pos(BytesView pattern, BytesView text)
{
    if (pattern.empty() || text.size() < pattern.size())
        return 0;
    const auto at = FastScan::Find(text, pattern);
    return at == BytesView::npos ? 0 : static_cast<Position>(at) + 1;
}

Bytes ReplaceOnce(BytesView text, BytesView oldPattern, BytesView newText)
{
    const Position at = Pos(oldPattern, text);
    if (at == 0)
        return Bytes(text);
    Bytes result;
    result.reserve(text.size() - oldPattern.size() + newText.size());
    result.append(text.substr(0, static_cast<std::size_t>(at - 1)));
    result.append(newText);
    result.append(text.substr(static_cast<std::size_t>(at - 1) + oldPattern.size()));
    return result;
}

Bytes ReplaceEach(BytesView text, BytesView oldPattern, BytesView newText)
{
    if (oldPattern.empty())
        return Bytes(text);
    Bytes result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (auto at = text.find(oldPattern); at != BytesView::npos; at = text.find(oldPattern, from)) {
        result.append(text.substr(from, at - from));
        result.append(newText);
        from = at + oldPattern.size();
    }
    result.append(text.substr(from));
    return result;
}

Bytes Trim(BytesView text)
{
    return Bytes(TrimView(text));
}

BytesView TrimView(BytesView text)
{
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::size_t NulLength(BytesView text)
{
    const auto at = text.find('\0');
    return at == BytesView::npos ? text.size() : at;
}

Bytes DecimalText(std::int32_t value)
{
    return std::to_string(value);
}

} // namespace qm
