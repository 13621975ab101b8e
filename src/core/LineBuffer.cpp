// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineBuffer.h"

#include "FastScan.h"
#include "IoFailure.h"
#include "StrOps.h"
#include "TextFile.h"
#include "WholeFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace qm {
namespace {

constexpr char CtrlZ = 26;
constexpr std::size_t None = BytesView::npos;

// Each line read by the line rules, ended by an LF: the same lines as the file's own bytes.
Bytes readByLines(const CollectionPath &path)
{
    TextFile file(path);
    Bytes text;
    while (!file.Eof()) {
        file.AppendLine(text);
        text += '\n';
    }
    file.Close();
    return text;
}

std::optional<Bytes> readWhole(const CollectionPath &path)
{
    // The readers have always read files of any length; the limit is the file layer's.
    return ReadWholeFileUpTo(path, std::numeric_limits<std::size_t>::max(), CtrlZ);
}

} // namespace

LineBuffer::LineBuffer(const CollectionPath &path) : LineBuffer(path, readWhole(path)) {}

std::optional<LineBuffer> LineBuffer::OpenIfPossible(const CollectionPath &path)
{
    std::optional<Bytes> content;
    try {
        content = readWhole(path);
    } catch (const IoFailure &) {
        return std::nullopt;
    }
    return LineBuffer(path, std::move(content));
}

// A whole read that failed part way gives no code; reading again by lines raises the
// failure with its code, or, should the file read well this time, gives its lines, which
// end at the first Ctrl-Z as the whole read does.
LineBuffer::LineBuffer(const CollectionPath &path, std::optional<Bytes> content)
    : text_(content ? std::move(*content) : readByLines(path))
{}

LineBuffer::Line LineBuffer::LineAt(std::size_t begin) const
{
    const auto *lf =
        static_cast<const char *>(std::memchr(text_.data() + begin, '\n', text_.size() - begin));
    if (!lf)
        return {begin, text_.size(), text_.size()};
    const auto end = std::size_t(lf - text_.data());
    return {begin, end, end + 1};
}

LineBuffer::Line LineBuffer::LineHolding(std::size_t from, std::size_t at) const
{
    if (at == from || text_[at - 1] == '\n')
        return LineAt(at); // markers mostly open their lines
    const auto *lf = static_cast<const char *>(memrchr(text_.data() + from, '\n', at - from));
    return LineAt(lf ? std::size_t(lf - text_.data()) + 1 : from);
}

BytesView LineBuffer::Read(const Line &line, Bytes &scratch) const
{
    BytesView bytes = BytesView(text_).substr(line.begin, line.end - line.begin);
    if (bytes.ends_with('\r'))
        bytes.remove_suffix(1);
    if (bytes.find('\r') == None)
        return bytes;
    scratch.clear();
    std::copy_if(bytes.begin(), bytes.end(), std::back_inserter(scratch),
                 [](char c) { return c != '\r'; });
    return scratch;
}

MarkerLines::MarkerLines(const LineBuffer &buffer, BytesView marker, BytesView other)
    : buffer_(buffer), markers_{marker, other.empty() ? marker : other}
{}

std::size_t MarkerLines::Find(std::size_t from) const
{
    const auto pair = [](BytesView marker) { return FastScan::Pair{marker[0], marker[1]}; };
    return FastScan::FindPairOrLoneCr(buffer_.text(), from, pair(markers_[0]), pair(markers_[1]));
}

std::optional<LineBuffer::Line> MarkerLines::Next(std::size_t from) const
{
    const std::size_t at = Find(from);
    if (at == None)
        return std::nullopt;
    return buffer_.LineHolding(from, at);
}

std::ptrdiff_t MarkerLines::PosIn(std::size_t kind, BytesView read) const
{
    return Pos(markers_[kind], read);
}

} // namespace qm
