#include "MessageReader.h"

#include "CollectionLayout.h"
#include "CollectionPath.h"
#include "StrOps.h"
#include "TextFile.h"

#include <cstring>

namespace qm {
namespace {

constexpr BytesView HeaderMarker = ":<p>";
constexpr BytesView FollowUps = "Follow Ups:";
constexpr BytesView Rule = "<hr";

bool endsBody(BytesView line)
{
    return Pos(FollowUps, line) != 0 || Pos(Rule, line) != 0;
}

Bytes readBody(TextFile &file, int headerLines)
{
    file.ReadLine(); // the first line is never looked at
    int headersSeen = 0;
    Bytes line;
    while (headersSeen < headerLines && !file.Eof()) {
        file.ReadLine(line);
        if (Pos(HeaderMarker, line))
            ++headersSeen;
    }
    // Body lines are read straight onto the body: source line ends are not line breaks.
    Bytes body;
    while (!file.Eof()) {
        const std::size_t start = body.size();
        file.AppendLine(body);
        if (endsBody(BytesView(body).substr(start))) {
            body.resize(start);
            break;
        }
    }
    file.Close();
    return body;
}

} // namespace

Bytes MessageFileId(BytesView id)
{
    const Position p = Pos("messages", id);
    if (p == 0)
        return Bytes(id);
    return Copy(id, p + 9, static_cast<Position>(id.size()) - p - 8);
}

Bytes LineBreaks(Bytes body)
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

Bytes DropReplyReference(BytesView body)
{
    if (!Pos("Reply to:", body))
        return Bytes(body);
    const Position colon = Pos(":\r", body);
    if (colon == 0)
        return Bytes(body);
    auto rest = static_cast<std::size_t>(colon) + 1; // 0-based index just past the CR
    if (rest < body.size() && body[rest] == '\n')
        ++rest;
    return Bytes(body.substr(rest));
}

std::optional<Bytes> ReadMessage(const Bytes &dataRoot, BytesView id, MessagePart part)
{
    const CollectionPath page{dataRoot, layout::MessagePage(MessageFileId(id))};
    const auto file = TextFile::OpenIfPossible(page);
    if (!file)
        return std::nullopt;
    Bytes body = LineBreaks(readBody(*file, part == MessagePart::Question ? 1 : 2));
    if (part == MessagePart::Question)
        body = DropReplyReference(body);
    return body;
}

} // namespace qm
