#include "ForumIndexReader.h"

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

// One read of a page: the topic being collected and where the next one goes. Only lines
// with an item or end marker change anything, so the others are passed over unseen.
class PageReader
{
public:
    PageReader(Global &global, const LineBuffer &page, TitleMarkers markers)
        : global_(global), page_(page), markers_(markers), lines_(page, ItemMarker, EndMarker)
    {}

    void run()
    {
        std::size_t from = 0;
        while (const auto line = lines_.Next(from)) {
            examine(page_.Read(*line, scratch_));
            from = line->next;
        }
        // The page's last topic is closed by its end markers just like the others.
        if (endCount_ >= 2 && !expectFirst_)
            commit();
        global_.ForumTopicCount = nextSlot_ - 1;
    }

private:
    void examine(BytesView line)
    {
        if (posIn(ItemMarker, line)) {
            if (endCount_ >= 2)
                commit();
            if (endCount_ >= 1)
                startTopic(); // the same line opens the next topic
            takeItemLine(line);
        } else if (posIn(EndMarker, line)) {
            ++endCount_;
        }
    }

    void takeItemLine(BytesView line)
    {
        if (replyCaptured_)
            return; // a later or deeper reply
        if (expectFirst_) {
            expectFirst_ = false;
            const Position suffix = Pos(LinkSuffix, line); // closes the id, opens a link text
            topic_.QuestionId.assign(between(line, posIn(LinkPrefix, line), LinkPrefix, suffix));
            topic_.Title.assign(markers_ == TitleMarkers::Bold
                                    ? fieldView(line, "<b>", "</b>")
                                    : between(line, suffix, LinkSuffix, Pos("</a>", line)));
        } else {
            topic_.ReplyId.assign(fieldView(line, LinkPrefix, LinkSuffix));
            replyCaptured_ = true;
        }
    }

    void commit()
    {
        // Topics beyond the table's capacity are passed over.
        if (nextSlot_ > decltype(Global::ForumTopics)::Capacity)
            return;
        // Into the slot's own storage, which keeps its capacity from one read to the next.
        LinkQues &slot = global_.ForumTopics[nextSlot_++];
        DecodeEntities(topic_.Title, slot.Title);
        slot.QuestionId.assign(topic_.QuestionId);
        slot.ReplyId.assign(topic_.ReplyId);
    }

    void startTopic()
    {
        topic_.Title.clear();
        topic_.QuestionId.clear();
        topic_.ReplyId.clear();
        endCount_ = 0;
        expectFirst_ = true;
        replyCaptured_ = false;
    }

    Global &global_;
    const LineBuffer &page_;
    const TitleMarkers markers_;
    MarkerLines lines_;
    Bytes scratch_;
    LinkQues topic_;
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
