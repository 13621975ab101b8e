#include "MessageReader.h"

#include "CollectionLayout.h"
#include "CollectionPath.h"
#include "FastScan.h"
#include "LineBuffer.h"
#include "StrOps.h"

#include <cstring>

namespace qm {
namespace {

constexpr BytesView HeaderMarker = ":<p>";
constexpr BytesView FollowUps = "Follow Ups:";
constexpr BytesView Rule = "<hr";

// Where the body starts: after the `headerLines`-th line holding ":<p>", the first line
// never looked at. The end of the page when there are fewer.
std::size_t bodyBegin(const LineBuffer &page, int headerLines)
{
    Bytes scratch;
    MarkerLines headers(page, HeaderMarker);
    std::size_t from = page.LineAt(0).next;
    for (int seen = 0; seen < headerLines;) {
        const auto line = headers.Next(from);
        if (!line)
            return page.size();
        if (headers.PosIn(0, *line, page.Read(*line, scratch)))
            ++seen;
        from = line->next;
    }
    return from;
}

// Where the line that ends the body starts, or the end of the page.
std::size_t bodyEnd(const LineBuffer &page, std::size_t from)
{
    Bytes scratch;
    MarkerLines ends(page, FollowUps, Rule);
    while (const auto line = ends.Next(from)) {
        const BytesView read = page.Read(*line, scratch);
        if (ends.PosIn(0, *line, read) || ends.PosIn(1, *line, read))
            return line->begin;
        from = line->next;
    }
    return page.size();
}

// The body lines joined with nothing between them are the bytes from `begin` to `end`
// without their CRs and LFs. They are moved to the front of the buffer, which becomes the
// body: a page is never copied whole.
Bytes joinLines(Bytes text, std::size_t begin, std::size_t end)
{
    char *data = text.data();
    std::size_t kept = 0;
    for (std::size_t at = begin; at < end;) {
        const std::size_t run = FastScan::FindLineBreakOrEnd(data + at, end - at);
        std::memmove(data + kept, data + at, run);
        kept += run;
        at += run + 1; // past the CR or LF
    }
    text.resize(kept);
    return text;
}

// Turns every "<br>", then every "<p>", into CR LF.
Bytes lineBreaks(Bytes body)
{
    // Replacing every "<br>" and then every "<p>" comes to one pass over both: the two tags
    // cannot overlap, and CR LF holds no part of either. CR LF is shorter than either tag, so
    // the text is rewritten in place, `kept` bytes written so far.
    char *text = body.data();
    std::size_t kept = 0;
    std::size_t from = 0;
    const auto keep = [&](std::size_t count) {
        std::memmove(text + kept, text + from, count);
        kept += count;
    };
    for (auto at = body.find('<'); at != Bytes::npos; at = body.find('<', at + 1)) {
        const BytesView rest = BytesView(body).substr(at);
        const std::size_t tag = rest.starts_with("<br>") ? 4 : rest.starts_with("<p>") ? 3 : 0;
        if (tag == 0)
            continue;
        keep(at - from);
        text[kept++] = '\r';
        text[kept++] = '\n';
        from = at + tag;
        at = from - 1;
    }
    keep(body.size() - from);
    body.resize(kept);
    return body;
}

// Removes a question's "Reply to:" reference: everything up to and including the line
// break after the first ':' that stands directly before one.
void dropReplyReference(Bytes &body)
{
    if (!Pos("Reply to:", body))
        return;
    const Position colon = Pos(":\r", body);
    if (colon == 0)
        return;
    auto rest = static_cast<std::size_t>(colon) + 1; // 0-based index just past the CR
    if (rest < body.size() && body[rest] == '\n')
        ++rest;
    body.erase(0, rest);
}

} // namespace

Bytes MessageFileId(BytesView id)
{
    const Position p = Pos("messages", id);
    if (p == 0)
        return Bytes(id);
    return Copy(id, p + 9, static_cast<Position>(id.size()) - p - 8);
}

std::optional<Bytes> ReadMessage(const Bytes &dataRoot, BytesView id, MessagePart part)
{
    const CollectionPath path{dataRoot, layout::MessagePage(MessageFileId(id))};
    auto page = LineBuffer::OpenIfPossible(path);
    if (!page)
        return std::nullopt;
    const std::size_t begin = bodyBegin(*page, part == MessagePart::Question ? 1 : 2);
    const std::size_t end = bodyEnd(*page, begin);
    Bytes body = lineBreaks(joinLines(std::move(*page).Release(), begin, end));
    if (part == MessagePart::Question)
        dropReplyReference(body);
    return body;
}

} // namespace qm
