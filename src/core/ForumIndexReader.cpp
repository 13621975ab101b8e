#include "ForumIndexReader.h"

#include "StrOps.h"
#include "TextFile.h"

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

Bytes titleOf(BytesView line, TitleMarkers markers)
{
    return markers == TitleMarkers::Bold ? FieldBetween(line, "<b>", "</b>")
                                         : FieldBetween(line, LinkSuffix, "</a>");
}

// One read of a page: the topic being collected and where the next one goes.
class PageReader
{
public:
    PageReader(Global &global, TextFile &file, TitleMarkers markers)
        : global_(global), file_(file), markers_(markers)
    {}

    void run()
    {
        bool have = next();
        while (have) {
            if (Pos(ItemMarker, line_)) {
                if (endCount_ >= 2)
                    commit();
                if (endCount_ >= 1) {
                    startTopic(); // the same line opens the next topic
                    continue;
                }
                takeItemLine();
                have = next();
            } else if (Pos(EndMarker, line_)) {
                do {
                    ++endCount_;
                    have = next();
                } while (have && Pos(EndMarker, line_));
            } else {
                have = next();
            }
        }
        // The page's last topic is closed by its end markers just like the others.
        if (endCount_ >= 2 && !expectFirst_)
            commit();
        file_.Close();
        global_.ForumTopicCount = nextSlot_ - 1;
    }

private:
    bool next()
    {
        if (file_.Eof())
            return false;
        file_.ReadLine(line_);
        return true;
    }

    void takeItemLine()
    {
        if (replyCaptured_)
            return; // a later or deeper reply
        if (expectFirst_) {
            expectFirst_ = false;
            topic_.QuestionId = FieldBetween(line_, LinkPrefix, LinkSuffix);
            topic_.Title = titleOf(line_, markers_);
        } else {
            topic_.ReplyId = FieldBetween(line_, LinkPrefix, LinkSuffix);
            replyCaptured_ = true;
        }
    }

    void commit()
    {
        // Topics beyond the table's capacity are passed over.
        if (nextSlot_ > decltype(Global::ForumTopics)::Capacity)
            return;
        global_.ForumTopics[nextSlot_++] = {HtmlToStr(topic_.Title), std::move(topic_.QuestionId),
                                            std::move(topic_.ReplyId)};
    }

    void startTopic()
    {
        topic_ = {};
        endCount_ = 0;
        expectFirst_ = true;
        replyCaptured_ = false;
    }

    Global &global_;
    TextFile &file_;
    const TitleMarkers markers_;
    Bytes line_;
    LinkQues topic_;
    int endCount_ = 0;
    int nextSlot_ = 1;
    bool expectFirst_ = true;
    bool replyCaptured_ = false;
};

// "&amp;" becomes "&" as often as the leftmost remaining one can be replaced, in one pass:
// a replacement leaves an '&' that the "amp;" right after it turns into another match.
Bytes collapseAmpersands(BytesView text)
{
    constexpr BytesView Amp = "amp;";
    Bytes out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (auto at = text.find('&'); at != BytesView::npos; at = text.find('&', from)) {
        out.append(text.substr(from, at + 1 - from));
        from = at + 1;
        while (text.substr(from).starts_with(Amp))
            from += Amp.size();
    }
    out.append(text.substr(from));
    return out;
}

} // namespace

Bytes FieldBetween(BytesView line, BytesView opening, BytesView closing)
{
    const Position p = Pos(opening, line);
    const Position q = Pos(closing, line);
    const auto length = static_cast<Position>(opening.size());
    return Copy(line, p + length, q - p - length);
}

Bytes HtmlToStr(BytesView text)
{
    if (text.find('&') == BytesView::npos)
        return Bytes(text);
    // The other replacements hold no '&', so none of them can form a further entity.
    Bytes out = collapseAmpersands(text);
    out = ReplaceEach(out, "&quot;", "\"");
    out = ReplaceEach(out, "&nbsp;", " ");
    out = ReplaceEach(out, "&lt;", "<");
    return ReplaceEach(out, "&gt;", ">");
}

void ReadIndex(Global &global, const CollectionPath &page)
{
    const auto file = TextFile::OpenIfPossible(page);
    if (!file) {
        global.ForumTopicCount = 0;
        return;
    }
    PageReader(global, *file, TitleMarkers::Bold).run();
}

void ReadIndex2(Global &global, const CollectionPath &page)
{
    TextFile file(page);
    PageReader(global, file, TitleMarkers::LinkText).run();
}

} // namespace qm
