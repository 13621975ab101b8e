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
    return ReadWholeFile(path, std::numeric_limits<std::size_t>::max());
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
// failure with its code, or, should the file read well this time, gives its lines.
LineBuffer::LineBuffer(const CollectionPath &path, std::optional<Bytes> content)
    : text_(content ? std::move(*content) : readByLines(path))
{
    if (const auto end = text_.find(CtrlZ); end != None)
        text_.resize(end);
}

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
    : buffer_(buffer), markers_{marker, other}
{}

std::size_t MarkerLines::markerFrom(std::size_t kind, std::size_t from)
{
    std::size_t &at = marker_[kind];
    if (markers_[kind].empty())
        return None;
    if (!searched_[kind] || (at != None && at < from)) {
        const auto found = FastScan::Find(buffer_.text().substr(from), markers_[kind]);
        at = found == None ? None : from + found;
        searched_[kind] = true;
    }
    return at;
}

// Inner CRs matter only before the next marker: the search for them stops there.
std::size_t MarkerLines::innerCrBefore(std::size_t from, std::size_t limit)
{
    if (innerCr_ != None && innerCr_ >= from)
        return innerCr_;
    const std::size_t start = std::max(from, clearTo_);
    if (start >= limit)
        return None;
    // One byte past the limit, so that a CR just before it is judged by what follows it.
    const BytesView text = buffer_.text();
    innerCr_ = FastScan::FindLoneCr(text.substr(0, std::min(limit + 1, text.size())), start);
    clearTo_ = innerCr_ == None ? limit : innerCr_;
    return innerCr_;
}

std::optional<LineBuffer::Line> MarkerLines::Next(std::size_t from)
{
    const std::size_t marker = std::min(markerFrom(0, from), markerFrom(1, from));
    const std::size_t first =
        std::min(marker, innerCrBefore(from, std::min(marker, buffer_.size())));
    if (first == None)
        return std::nullopt;
    return buffer_.LineHolding(from, first);
}

std::ptrdiff_t MarkerLines::PosIn(std::size_t kind, const LineBuffer::Line &line, BytesView read)
{
    if (read.data() != buffer_.text().data() + line.begin)
        return Pos(markers_[kind], read); // a copy without the line's inner CRs
    // The lines between `from` and this one hold no marker, so the kept place is its first.
    const std::size_t at = markerFrom(kind, line.begin);
    const bool inside = at != None && at + markers_[kind].size() <= line.begin + read.size();
    return inside ? std::ptrdiff_t(at - line.begin + 1) : 0;
}

} // namespace qm
