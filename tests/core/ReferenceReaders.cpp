// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceReaders.h"

#include "CategoryIndexReader.h"
#include "CollectionLayout.h"
#include "ReferenceEntities.h"
#include "StrOps.h"
#include "TextFile.h"

using namespace qm;

namespace qmref {
namespace {

const Bytes LinkPrefix = "<li><a href=\"messages/";
const Bytes LinkSuffix = ".html\">";

Bytes field(const Bytes &line, const Bytes &opening, const Bytes &closing)
{
    const Position p = Pos(opening, line);
    const Position q = Pos(closing, line);
    const auto length = Position(opening.size());
    return Copy(line, p + length, q - p - length);
}

Bytes replaceAll(Bytes text, const Bytes &entity, const Bytes &by)
{
    while (Pos(entity, text))
        text = ReplaceOnce(text, entity, by);
    return text;
}

bool blank(const Bytes &line)
{
    return Trim(line).empty();
}

} // namespace

void ReadForumPage(Global &global, const CollectionPath &page, bool linkTitles)
{
    const auto file = TextFile::OpenIfPossible(page);
    if (!file) {
        global.ForumTopicCount = 0;
        return;
    }
    LinkQues topic;
    int endCount = 0, nextSlot = 1;
    bool expectFirst = true, replyCaptured = false;
    const auto commit = [&] {
        if (nextSlot <= decltype(Global::ForumTopics)::Capacity)
            global.ForumTopics[nextSlot++] = {qmtest::DecodeEntitiesByDefinition(topic.Title),
                                              topic.QuestionId, topic.ReplyId};
    };
    Bytes line;
    bool have = !file->Eof() && (line = file->ReadLine(), true);
    while (have) {
        if (Pos("<li>", line)) {
            if (endCount >= 2)
                commit();
            if (endCount >= 1) {
                topic = {};
                endCount = 0;
                expectFirst = true;
                replyCaptured = false;
                continue;
            }
            if (expectFirst) {
                expectFirst = false;
                topic.QuestionId = field(line, LinkPrefix, LinkSuffix);
                topic.Title =
                    linkTitles ? field(line, LinkSuffix, "</a>") : field(line, "<b>", "</b>");
            } else if (!replyCaptured) {
                topic.ReplyId = field(line, LinkPrefix, LinkSuffix);
                replyCaptured = true;
            }
        } else if (Pos("<!--end:", line)) {
            ++endCount;
        }
        have = !file->Eof() && (line = file->ReadLine(), true);
    }
    if (endCount >= 2 && !expectFirst)
        commit();
    file->Close();
    global.ForumTopicCount = nextSlot - 1;
}

void ReadCategoryIndex(Global &global, const CollectionPath &index)
{
    const auto file = TextFile::OpenIfPossible(index);
    if (!file) {
        global.CategoryItemCount = 0;
        return;
    }
    int count = 0;
    while (!file->Eof()) {
        const Bytes titleLine = file->ReadLine();
        GBQues item;
        item.Title = Trim(GetStr(titleLine, 2, ','));
        item.FileName = item.Title;
        item.Summary = item.FileName;
        bool onlyBlanks = blank(titleLine);
        bool ended = false;
        while (!file->Eof()) {
            const Bytes line = file->ReadLine();
            if (Pos("END>", line)) {
                ended = true;
                break;
            }
            item.Summary = item.FileName + "\r\n" + line;
            onlyBlanks = onlyBlanks && blank(line);
        }
        if (onlyBlanks && !ended)
            break;
        if (count < decltype(Global::CategoryItems)::Capacity)
            global.CategoryItems[++count] = item;
    }
    file->Close();
    global.CategoryItemCount = count;
}

std::optional<Bytes> ReadMessage(const Bytes &dataRoot, BytesView id, MessagePart part)
{
    const auto file = TextFile::OpenIfPossible({dataRoot, layout::MessagePage(MessageFileId(id))});
    if (!file)
        return std::nullopt;
    file->ReadLine();
    int headers = 0;
    const int wanted = part == MessagePart::Question ? 1 : 2;
    while (headers < wanted && !file->Eof()) {
        if (Pos(":<p>", file->ReadLine()))
            ++headers;
    }
    Bytes body;
    while (!file->Eof()) {
        const Bytes line = file->ReadLine();
        if (Pos("Follow Ups:", line) || Pos("<hr", line))
            break;
        body += line;
    }
    file->Close();
    body = replaceAll(replaceAll(body, "<br>", "\r\n"), "<p>", "\r\n");
    if (part == MessagePart::Question && Pos("Reply to:", body)) {
        const Position colon = Pos(":\r", body);
        if (colon != 0)
            body = Copy(body, colon + 3, Position(body.size())); // from the byte after the LF
    }
    return body;
}

} // namespace qmref
