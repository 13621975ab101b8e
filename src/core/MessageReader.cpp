#include "MessageReader.h"

#include "CollectionPath.h"
#include "IoFailure.h"
#include "StrOps.h"
#include "TextFile.h"

namespace qm {
namespace {

constexpr BytesView HeaderMarker = ":<p>";

bool endsBody(BytesView line)
{
    return Pos("Follow Ups:", line) != 0 || Pos("<hr", line) != 0;
}

Bytes readBody(TextFile &file, int headerLines)
{
    file.ReadLine(); // the first line is never looked at
    int headersSeen = 0;
    Bytes body;
    while (!file.Eof()) {
        Bytes line = file.ReadLine();
        if (headersSeen < headerLines) {
            if (Pos(HeaderMarker, line))
                ++headersSeen;
        } else if (endsBody(line)) {
            break;
        } else {
            body += line; // source line ends are not line breaks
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
    const CollectionPath page{dataRoot, "\\doc\\messages\\" + MessageFileId(id) + ".html"};
    std::optional<TextFile> file;
    try {
        file.emplace(page);
    } catch (const IoFailure &) {
        return std::nullopt;
    }
    Bytes body = readBody(*file, part == MessagePart::Question ? 1 : 2);
    // Neither replacement text holds a part of either tag, so one pass each is enough.
    body = ReplaceEach(body, "<br>", "\r\n");
    body = ReplaceEach(body, "<p>", "\r\n");
    if (part == MessagePart::Question)
        body = DropReplyReference(body);
    return body;
}

} // namespace qm
