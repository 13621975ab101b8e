// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LayoutBounds.h"
#include "MarkRunLimit.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <string_view>

class QTextDocument;

namespace qm {

// Writes into a document through one cursor. Text of one format is gathered and inserted
// in one piece, all inside one edit block: Qt's cost per insertion is what makes large
// documents slow. Past a generous budget of paragraphs and format changes the text still
// comes in, as lines of the last paragraph and in the last format, up to the characters a
// pane shows; what lies beyond those is left out and the document ends with the cut mark.
// Combining marks past MarkRunLimit are left out.
class RtfDocumentBuilder
{
public:
    static constexpr int MaxParagraphs = 100000;
    static constexpr int MaxRuns = 250000;
    static constexpr int MaxPictures = 1000;

    // Empties the document; its default font and other settings stay.
    explicit RtfDocumentBuilder(QTextDocument &document);
    ~RtfDocumentBuilder();
    RtfDocumentBuilder(const RtfDocumentBuilder &) = delete;
    RtfDocumentBuilder &operator=(const RtfDocumentBuilder &) = delete;

    void addText(std::u16string_view text, const QTextCharFormat &format);
    // `paragraph` is the format of the paragraph that ends; `characters` sizes an empty one.
    void endParagraph(const QTextBlockFormat &paragraph, const QTextCharFormat &characters);
    // False once the budget of paragraphs is spent: later paragraph ends are line breaks.
    bool takesParagraphs() const { return paragraphs_ < MaxParagraphs; }
    // False once the budget of format changes is spent: later text takes the last format.
    bool takesFormatChanges() const { return runs_ < MaxRuns; }
    // Every picture counts, shown or not.
    bool hasRoomForPicture() const { return pictures_ < MaxPictures && !full(); }
    void countPicture() { ++pictures_; }
    void addImage(const QImage &image, QSizeF displaySize);
    // The distance of the stops that no paragraph sets, in pixels.
    void setTabDistance(double pixels);
    // Gives the last paragraph its format and writes out what is gathered.
    void finish(const QTextBlockFormat &paragraph);

private:
    bool full() const { return characters_ >= MaxLayoutCharacters; }
    void flush();
    QTextCharFormat placed(QTextCharFormat format) const;
    void append(std::u16string_view text);

    QTextDocument &document_;
    QTextCursor cursor_;
    bool undoRedo_;
    MarkRunLimit marks_;
    QString pending_;
    QTextCharFormat pendingFormat_;
    int paragraphs_ = 0;
    int runs_ = 0;
    int pictures_ = 0;
    qsizetype characters_ = 0;
};

} // namespace qm
