#include "CategoryIndexReader.h"

#include "StrOps.h"
#include "TextFile.h"

namespace qm {
namespace {

constexpr BytesView RecordEnd = "END>";

// Reads the rest of a record after its title line, up to its end line or the end of the
// file; false when nothing followed the title line.
bool readRecord(TextFile &file, GBQues &item)
{
    const bool hadMore = !file.Eof();
    Bytes line;
    Bytes lastBody;
    bool hasBody = false;
    while (!file.Eof()) {
        file.ReadLine(line);
        if (Pos(RecordEnd, line))
            break;
        std::swap(lastBody, line);
        hasBody = true;
    }
    // Only the last body line counts; a record without one shows its title alone.
    item.Summary = hasBody ? item.FileName + "\r\n" + lastBody : item.FileName;
    return hadMore;
}

} // namespace

Bytes GetStr(BytesView s, std::int32_t n, char separator)
{
    const BytesView text = s.substr(0, NulLength(s));
    if (text.size() <= 1 || separator == '\0' || n <= 0)
        return {};
    std::size_t start = 0;
    for (std::int32_t seen = 1; seen < n; ++seen) {
        const auto at = text.find(separator, start);
        if (at == BytesView::npos)
            return {};
        start = at + 1;
    }
    const auto end = text.find(separator, start);
    return Bytes(text.substr(start, end == BytesView::npos ? BytesView::npos : end - start));
}

void ReadIndex1(Global &global, const CollectionPath &index)
{
    const auto file = TextFile::OpenIfPossible(index);
    if (!file) {
        global.CategoryItemCount = 0;
        return;
    }
    constexpr int Capacity = decltype(Global::CategoryItems)::Capacity;
    int count = 0;
    while (!file->Eof()) {
        const Bytes titleLine = file->ReadLine();
        GBQues item;
        item.Title = Trim(GetStr(titleLine, 2, ','));
        item.FileName = item.Title;
        const bool hadMore = readRecord(*file, item);
        if (!hadMore && Trim(titleLine).empty())
            break; // a blank last line is no record
        if (count < Capacity)
            global.CategoryItems[++count] = std::move(item);
    }
    file->Close();
    global.CategoryItemCount = count;
}

} // namespace qm
