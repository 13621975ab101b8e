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

// Whether the bytes from `at` on, read as the joined body has them (without CRs and LFs),
// start with `text`; `past` is then just past its last byte.
bool joinedStartsWith(const char *data, std::size_t at, std::size_t end, BytesView text,
                      std::size_t &past)
{
    for (const char c : text) {
        while (at < end && (data[at] == '\r' || data[at] == '\n'))
            ++at;
        if (at == end || data[at] != c)
            return false;
        ++at;
    }
    past = at;
    return true;
}

struct Body
{
    Bytes text;
    bool replyReference = false; // holds "Reply to:"
};

// The body lines joined with nothing between them are the bytes from `begin` to `end`
// without their CRs and LFs. One pass joins them, turns each "<br>" and "<p>" into CR LF
// (the two tags cannot overlap, and CR LF holds no part of either, so this is what
// replacing all of the one and then all of the other gives) and, for a question, notes a
// "Reply to:", which holds no byte of a tag. The body is written to the front of the
// page's buffer: a page is never copied whole.
Body joinBody(Bytes page, std::size_t begin, std::size_t end, bool question)
{
    char *data = page.data();
    const char reference = question ? 'R' : '<';
    Body body;
    std::size_t kept = 0;
    for (std::size_t at = begin, past = 0; at < end;) {
        const std::size_t run =
            FastScan::FindAnyOf(data + at, end - at, '\r', '\n', '<', reference);
        std::memmove(data + kept, data + at, run);
        kept += run;
        at += run;
        if (at == end)
            break;
        const char c = data[at];
        if (c == '\r' || c == '\n') {
            ++at;
        } else if (c == '<' && (joinedStartsWith(data, at + 1, end, "br>", past) ||
                                joinedStartsWith(data, at + 1, end, "p>", past))) {
            data[kept++] = '\r';
            data[kept++] = '\n';
            at = past;
        } else {
            if (c == 'R' && !body.replyReference)
                body.replyReference = joinedStartsWith(data, at + 1, end, "eply to:", past);
            data[kept++] = c;
            ++at;
        }
    }
    page.resize(kept);
    body.text = std::move(page);
    return body;
}

// Removes a question's "Reply to:" reference: everything up to and including the line
// break after the first ':' that stands directly before one.
void dropReplyReference(Bytes &body)
{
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
    Body body = joinBody(std::move(*page).Release(), begin, end, part == MessagePart::Question);
    if (body.replyReference)
        dropReplyReference(body.text);
    return std::move(body.text);
}

} // namespace qm
