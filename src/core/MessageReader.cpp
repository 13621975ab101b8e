// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageReader.h"

#include "CollectionLayout.h"
#include "CollectionPath.h"
#include "FastScan.h"
#include "LineBuffer.h"
#include "StrOps.h"

#include <algorithm>
#include <cstring>
#include <iterator>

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
        if (headers.PosIn(0, page.Read(*line, scratch)))
            ++seen;
        from = line->next;
    }
    return from;
}

// Whether the line's bytes from `at` on, without their CRs, start with `text`.
bool lineStartsWith(const char *data, std::size_t at, std::size_t end, BytesView text)
{
    for (const char c : text) {
        while (at < end && data[at] == '\r')
            ++at;
        if (at == end || data[at] != c)
            return false;
        ++at;
    }
    return true;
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

// Just past the "<br>" or "<p>" that starts at `at` in the joined body, or 0 when none does;
// `spread` tells whether CRs or LFs stand inside it.
std::size_t lineBreakTag(const char *data, std::size_t at, std::size_t end, bool &spread)
{
    spread = false;
    if (end - at >= 4 && std::memcmp(data + at, "<br>", 4) == 0)
        return at + 4; // the usual tag, whole
    for (const BytesView tag : {BytesView("<br>"), BytesView("<p>")}) {
        if (std::size_t past = 0; joinedStartsWith(data, at, end, tag, past)) {
            spread = past - at > tag.size();
            return past;
        }
    }
    return 0;
}

bool endsWith(const char *data, std::size_t size, BytesView text)
{
    return size >= text.size() &&
           std::memcmp(data + size - text.size(), text.data(), text.size()) == 0;
}

struct Body
{
    Bytes text;
    bool replyReference = false; // holds "Reply to:"
};

// The body is the lines from `begin` up to the first that holds "Follow Ups:" or "<hr",
// joined with nothing between them, each "<br>" and "<p>" of the joined text then turned
// into CR LF (the two tags cannot overlap, and CR LF holds no part of either, so one pass
// gives what replacing all of the one and then all of the other gives). It is written to the
// front of the page's buffer in one pass, which also finds the line that ends it: a page is
// never copied whole, and each byte is looked at while it is in the cache.
//
// A line that ends the body is known only at its marker, so what has been written of it is
// taken back then. The markers hold no byte of a tag, nor CR or LF, so they are found in the
// written text as in the line itself, by their last byte. A tag may run over line ends; when
// the line it ends on ends the body, its bytes from the lines before are given back as they were.
Body joinBody(Bytes page, std::size_t begin, bool question)
{
    constexpr BytesView FollowUpsHead = FollowUps.substr(0, FollowUps.size() - 1);
    constexpr BytesView ReplyHead = "Reply to";
    char *data = page.data();
    const std::size_t end = page.size();
    std::size_t kept = 0;
    std::size_t lineStart = 0;              // where the current line's text was written
    Bytes carried;                          // the bytes of a tag begun on the lines before it
    std::size_t replyEnd = BytesView::npos; // just past the first "Reply to:" written
    bool bodyEnded = false;
    for (std::size_t at = begin; at < end && !bodyEnded;) {
        const std::size_t run = FastScan::FindAnyOf(data + at, end - at, '\r', '\n', '<', ':');
        std::memmove(data + kept, data + at, run);
        kept += run;
        at += run;
        if (at == end)
            break;
        const char c = data[at];
        std::size_t past = 0;
        bool spread = false;
        if (c == '\r') {
            ++at;
        } else if (c == '\n') {
            ++at;
            lineStart = kept;
            carried.clear();
        } else if (c == '<' && (past = lineBreakTag(data, at, end, spread))) {
            const char *lf =
                spread ? static_cast<const char *>(memrchr(data + at, '\n', past - at)) : nullptr;
            if (lf) {
                // The tag ends on a later line, whose text starts where the tag does.
                lineStart = kept;
                carried.clear();
                std::copy_if(static_cast<const char *>(data + at), lf, std::back_inserter(carried),
                             [](char b) { return b != '\r' && b != '\n'; });
            }
            data[kept++] = '\r';
            data[kept++] = '\n';
            at = past;
            // Most tags end a source line: its line end is taken here, not looked for again.
            if (end - at >= 2 && data[at] == '\r' && data[at + 1] == '\n') {
                at += 2;
                lineStart = kept;
                carried.clear();
            }
        } else if (c == '<' && lineStartsWith(data, at + 1, end, Rule.substr(1))) {
            bodyEnded = true; // no tag starts where a rule does
        } else if (c == ':' && kept - lineStart >= FollowUpsHead.size() &&
                   endsWith(data, kept, FollowUpsHead)) {
            bodyEnded = true;
        } else {
            if (c == ':' && question && replyEnd == BytesView::npos &&
                endsWith(data, kept, ReplyHead))
                replyEnd = kept + 1;
            data[kept++] = c;
            ++at;
        }
    }
    if (bodyEnded) {
        kept = lineStart;
        std::memcpy(data + kept, carried.data(), carried.size());
        kept += carried.size();
    }
    page.resize(kept);
    return {std::move(page), replyEnd <= kept};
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
    Body body = joinBody(std::move(*page).Release(), begin, part == MessagePart::Question);
    if (body.replyReference)
        dropReplyReference(body.text);
    return std::move(body.text);
}

} // namespace qm
