// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CategoryIndexReader.h"

#include "LineBuffer.h"
#include "StrOps.h"

#include <algorithm>

namespace qm {
namespace {

constexpr BytesView RecordEnd = "END>";

BytesView fieldOf(BytesView s, std::int32_t n, char separator)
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
    return text.substr(start, text.find(separator, start) - start);
}

// One read of an index file. Only a record's title line, its end line and the body line
// just before that are looked at.
class IndexReader
{
public:
    IndexReader(Global &global, const LineBuffer &index)
        : global_(global), index_(index), ends_(index, RecordEnd)
    {}

    void run()
    {
        constexpr int Capacity = decltype(Global::CategoryItems)::Capacity;
        int count = 0;
        for (std::size_t from = 0; from < index_.size() && !onlyBlanksFrom(from);) {
            const LineBuffer::Line title = index_.LineAt(from);
            const BytesView name = TrimView(fieldOf(index_.Read(title, titleScratch_), 2, ','));
            const std::size_t bodyEnd = recordEnd(title.next);
            if (count < Capacity)
                fill(global_.CategoryItems[++count], name, title.next, bodyEnd);
            from = bodyEnd == index_.size() ? bodyEnd : index_.LineAt(bodyEnd).next;
        }
        global_.CategoryItemCount = count;
    }

private:
    // Blank lines after the last record are no record, however many there are.
    bool onlyBlanksFrom(std::size_t from) const
    {
        const BytesView rest = index_.text().substr(from);
        return std::all_of(rest.begin(), rest.end(),
                           [](char c) { return static_cast<unsigned char>(c) <= 32; });
    }

    // Where the line holding "END>" starts, or the end of the file.
    std::size_t recordEnd(std::size_t from)
    {
        while (const auto line = ends_.Next(from)) {
            if (ends_.PosIn(0, index_.Read(*line, bodyScratch_)))
                return line->begin;
            from = line->next;
        }
        return index_.size();
    }

    // Only the last body line counts; a record without one shows its title alone.
    void fill(GBQues &item, BytesView name, std::size_t bodyBegin, std::size_t bodyEnd)
    {
        item.Title.assign(name);
        item.FileName.assign(name);
        item.Summary.assign(name);
        if (bodyEnd > bodyBegin) {
            const LineBuffer::Line last = index_.LineHolding(bodyBegin, bodyEnd - 1);
            item.Summary += "\r\n";
            item.Summary += index_.Read(last, bodyScratch_);
        }
    }

    Global &global_;
    const LineBuffer &index_;
    MarkerLines ends_;
    Bytes titleScratch_;
    Bytes bodyScratch_;
};

} // namespace

Bytes GetStr(BytesView s, std::int32_t n, char separator)
{
    return Bytes(fieldOf(s, n, separator));
}

void ReadIndex1(Global &global, const CollectionPath &index)
{
    const auto buffer = LineBuffer::OpenIfPossible(index);
    if (!buffer) {
        global.CategoryItemCount = 0;
        return;
    }
    IndexReader(global, *buffer).run();
}

} // namespace qm
