// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForumIndexReader.h"

#include "FastScan.h"
#include "LineBuffer.h"
#include "StrOps.h"

#include <utility>

namespace qm {
namespace {

constexpr BytesView ItemMarker = "<li>";
constexpr BytesView EndMarker = "<!--end:";
constexpr BytesView LinkPrefix = "<li><a href=\"messages/";
constexpr BytesView LinkSuffix = ".html\">";
static_assert(LinkPrefix.size() == 22 && LinkSuffix.size() == 7);

enum class TitleMarkers
{
    Bold,
    LinkText
};

// Pos, without a search when the line starts with the pattern, as item and end lines do.
Position posIn(BytesView pattern, BytesView line)
{
    return line.starts_with(pattern) ? 1 : Pos(pattern, line);
}

// The bytes between an opening found at `p` and a closing found at `q`, as Copy cuts them.
BytesView between(BytesView line, Position p, BytesView opening, Position q)
{
    const auto length = static_cast<Position>(opening.size());
    return CopyView(line, p + length, q - p - length);
}

BytesView fieldView(BytesView line, BytesView opening, BytesView closing)
{
    return between(line, posIn(opening, line), opening, Pos(closing, line));
}

// Index of the first of the three bytes in `text` from `from` on, or the size of `text`.
std::size_t findAnyOf(BytesView text, std::size_t from, char a, char b, char c)
{
    return from + FastScan::FindAnyOf(text.data() + from, text.size() - from, a, b, c, c);
}

// What an item line gives the topic being collected.
enum class ItemPart
{
    Nothing, // a later or deeper reply
    Question,
    Reply
};

// The start of a line in the forum's own shape, cut where it lies.
struct PlainCut
{
    bool endLine = false; // or an item line
    ItemPart part = ItemPart::Nothing;
    BytesView id, title;
    std::size_t read = 0; // where the bytes looked at end
};

// A field of the topic being collected: bytes of the page where they lie, or a copy of them
// when their line was read apart from the page.
class TopicField
{
public:
    void Point(BytesView inPage) { view_ = inPage; }
    void Keep(BytesView bytes)
    {
        own_.assign(bytes);
        view_ = own_;
    }
    void Clear() { view_ = {}; }
    BytesView View() const { return view_; }

private:
    BytesView view_;
    Bytes own_;
};

// One read of a page: the topic being collected and where the next one goes. Only lines
// with an item or end marker change anything, so the others are passed over unseen. Lines
// in the shape the forum wrote them are cut where they lie; any other line is read by the
// line rules and searched as a whole.
class PageReader
{
public:
    PageReader(Global &global, const LineBuffer &page, TitleMarkers markers)
        : global_(global), page_(page), text_(page.text()), markers_(markers),
          lines_(page, ItemMarker, EndMarker)
    {}

    void run()
    {
        std::size_t from = 0; // the start of the line that holds `at`, or of one before
        std::size_t at = lines_.Find(from);
        while (at != None) {
            PlainCut cut;
            if ((at == from || text_[at - 1] == '\n') && cutPlainLine(at, cut)) {
                // When the next place the pass stops at opens a line, the rest of this line
                // holds neither a marker's first two bytes nor a CR inside, so no marker even
                // with its CRs left out, and is passed over unseen. An item line is one
                // whatever its rest holds; an end line only when that holds no item marker.
                const std::size_t next = lines_.Find(cut.read);
                const bool restUnseen = next == None || text_[next - 1] == '\n';
                if (restUnseen || !cut.endLine) {
                    take(cut);
                    from = restUnseen ? next : page_.LineAt(cut.read).next;
                    at = restUnseen ? next : lines_.Find(from);
                    continue;
                }
            }
            const LineBuffer::Line line = page_.LineHolding(from, at);
            examine(page_.Read(line, scratch_));
            from = line.next;
            at = lines_.Find(from);
        }
        // The page's last topic is closed by its end markers just like the others.
        if (endCount_ >= 2 && !expectFirst_)
            commit();
        global_.ForumTopicCount = nextSlot_ - 1;
    }

private:
    static constexpr std::size_t None = BytesView::npos;

    void examine(BytesView line)
    {
        if (posIn(ItemMarker, line)) {
            switch (enterItemLine()) {
            case ItemPart::Question: {
                const Position suffix = Pos(LinkSuffix, line); // closes the id, opens a link text
                questionId_.Keep(between(line, posIn(LinkPrefix, line), LinkPrefix, suffix));
                title_.Keep(markers_ == TitleMarkers::Bold
                                ? fieldView(line, "<b>", "</b>")
                                : between(line, suffix, LinkSuffix, Pos("</a>", line)));
                break;
            }
            case ItemPart::Reply:
                replyId_.Keep(fieldView(line, LinkPrefix, LinkSuffix));
                break;
            case ItemPart::Nothing:
                break;
            }
        } else if (posIn(EndMarker, line)) {
            ++endCount_;
        }
    }

    // The line that starts at `at` when it opens with an end marker, or with an item marker
    // and, for the fields it gives, the link, an id of digits and the title right after the
    // link's opening (in <b> on the pages that mark it so), all before any CR. There the general
    // searches find what is cut here, and the CRs after them change nothing. False for any other
    // line.
    bool cutPlainLine(std::size_t at, PlainCut &cut) const
    {
        const BytesView line = text_.substr(at);
        if (line.starts_with(EndMarker)) {
            cut.endLine = true;
            cut.read = at + EndMarker.size();
            return true;
        }
        if (!line.starts_with(ItemMarker))
            return false;
        cut.part = nextItemPart();
        std::size_t end = ItemMarker.size(); // of what is cut
        if (cut.part != ItemPart::Nothing) {
            end = LinkPrefix.size();
            if (!line.starts_with(LinkPrefix))
                return false;
            while (end < line.size() && line[end] >= '0' && line[end] <= '9')
                ++end;
            cut.id = line.substr(LinkPrefix.size(), end - LinkPrefix.size());
            if (!line.substr(end).starts_with(LinkSuffix))
                return false;
            end += LinkSuffix.size();
            if (cut.part == ItemPart::Question && !plainTitle(line, end, cut.title))
                return false;
            end += cut.title.size();
        }
        cut.read = at + end;
        return true;
    }

    void take(const PlainCut &cut)
    {
        if (cut.endLine) {
            ++endCount_;
            return;
        }
        enterItemLine();
        if (cut.part == ItemPart::Question) {
            questionId_.Point(cut.id);
            title_.Point(cut.title);
        } else if (cut.part == ItemPart::Reply) {
            replyId_.Point(cut.id);
        }
    }

    // The title from `begin`, just after the link's opening, up to the first '<', which
    // must be its closing marker, with no CR or LF before.
    bool plainTitle(BytesView line, std::size_t begin, BytesView &title) const
    {
        const bool bold = markers_ == TitleMarkers::Bold;
        const BytesView opening = bold ? "<b>" : "";
        if (!line.substr(begin).starts_with(opening))
            return false;
        begin += opening.size();
        const std::size_t stop = findAnyOf(line, begin, '<', '\r', '\n');
        if (!line.substr(stop).starts_with(bold ? "</b>" : "</a>"))
            return false;
        title = line.substr(begin, stop - begin);
        return true;
    }

    // What the next item line gives, by the state before it.
    ItemPart nextItemPart() const
    {
        if (endCount_ >= 1 || expectFirst_)
            return ItemPart::Question;
        return replyCaptured_ ? ItemPart::Nothing : ItemPart::Reply;
    }

    // An item line: the topic before it ends when its end markers say so, and the line
    // opens the next; what the line gives.
    ItemPart enterItemLine()
    {
        const ItemPart part = nextItemPart();
        if (endCount_ >= 2)
            commit();
        if (endCount_ >= 1)
            startTopic();
        if (part == ItemPart::Question)
            expectFirst_ = false;
        else if (part == ItemPart::Reply)
            replyCaptured_ = true;
        return part;
    }

    void commit()
    {
        // Topics beyond the table's capacity are passed over.
        if (nextSlot_ > decltype(Global::ForumTopics)::Capacity)
            return;
        // Into the slot's own storage, which keeps its capacity from one read to the next.
        LinkQues &slot = global_.ForumTopics[nextSlot_++];
        DecodeEntities(title_.View(), slot.Title);
        slot.QuestionId.assign(questionId_.View());
        slot.ReplyId.assign(replyId_.View());
    }

    void startTopic()
    {
        title_.Clear();
        questionId_.Clear();
        replyId_.Clear();
        endCount_ = 0;
        expectFirst_ = true;
        replyCaptured_ = false;
    }

    Global &global_;
    const LineBuffer &page_;
    const BytesView text_;
    const TitleMarkers markers_;
    MarkerLines lines_;
    Bytes scratch_;
    // The topic being collected.
    TopicField title_, questionId_, replyId_;
    int endCount_ = 0;
    int nextSlot_ = 1;
    bool expectFirst_ = true;
    bool replyCaptured_ = false;
};

// What an '&' followed by `after` decodes to: the byte of the entity other than "&amp;" that
// it opens, and how many bytes of `after` that entity takes; or the '&' itself.
std::pair<char, std::size_t> ampersandBefore(BytesView after)
{
    constexpr std::pair<BytesView, char> Tails[] = {
        {"quot;", '"'}, {"nbsp;", ' '}, {"lt;", '<'}, {"gt;", '>'}};
    for (const auto &[tail, byte] : Tails) {
        if (after.starts_with(tail))
            return {byte, tail.size()};
    }
    return {'&', 0};
}

} // namespace

Bytes FieldBetween(BytesView line, BytesView opening, BytesView closing)
{
    return Bytes(fieldView(line, opening, closing));
}

// Replacing the leftmost "&amp;" again and again leaves one '&' for each run of "&amp;amp;...";
// that '&' may open one of the other four entities, which decode to bytes that open none.
// The entities hold no '&' but their first, so one pass from left to right sees them all.
void DecodeEntities(BytesView text, Bytes &out)
{
    constexpr BytesView AmpTail = "amp;";
    out.clear();
    std::size_t from = 0;
    for (auto at = text.find('&'); at != BytesView::npos; at = text.find('&', from)) {
        out.append(text.substr(from, at - from));
        std::size_t rest = at + 1;
        while (text.substr(rest).starts_with(AmpTail))
            rest += AmpTail.size();
        const auto [byte, taken] = ampersandBefore(text.substr(rest));
        out += byte;
        from = rest + taken;
    }
    out.append(text.substr(from));
}

Bytes HtmlToStr(BytesView text)
{
    Bytes out;
    DecodeEntities(text, out);
    return out;
}

void ReadIndex(Global &global, const CollectionPath &page)
{
    const auto buffer = LineBuffer::OpenIfPossible(page);
    if (!buffer) {
        global.ForumTopicCount = 0;
        return;
    }
    PageReader(global, *buffer, TitleMarkers::Bold).run();
}

void ReadIndex2(Global &global, const CollectionPath &page)
{
    const LineBuffer buffer(page);
    PageReader(global, buffer, TitleMarkers::LinkText).run();
}

} // namespace qm
