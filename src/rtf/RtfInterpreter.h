// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"
#include "RtfColorTable.h"
#include "RtfDocumentBuilder.h"
#include "RtfFontBudget.h"
#include "RtfFontTable.h"
#include "RtfFormats.h"
#include "RtfGroupStack.h"
#include "RtfKeywords.h"
#include "RtfPictureData.h"
#include "RtfPictureDecoder.h"
#include "RtfToken.h"

#include <QTextCharFormat>
#include <cstdint>
#include <optional>
#include <string_view>

class QTextDocument;

namespace qm {

// A font table entry while it is read.
struct RtfFontEntry
{
    std::int32_t number = 0;
    RtfFont font;
};

// Reads rich text token by token into a document: the group states, the header tables,
// the text in its code pages and the pictures. Malformed input ends where it ends; what
// was read until then stays.
class RtfInterpreter
{
public:
    // Empties the document.
    explicit RtfInterpreter(QTextDocument &document) : builder_(document) {}

    void read(BytesView content);

private:
    void handle(const RtfToken &token, bool ignorable);
    void openGroup();
    void closeGroup();
    void endDocument(const ParagraphState &paragraph);

    void word(const RtfToken &token, bool ignorable);
    void dispatch(const KeywordInfo &info, const RtfToken &token);
    void documentWord(Keyword keyword, const RtfToken &token);
    void destinationWord(Keyword keyword);
    void fontWord(Keyword keyword, const RtfToken &token);
    void colorWord(Keyword keyword, const RtfToken &token);
    void unicodeWord(Keyword keyword, const RtfToken &token);
    void symbol(char c);
    void hexByte(unsigned char byte);
    void binary(std::string_view data);
    void text(std::string_view bytes);
    void literal(std::string_view bytes);
    void fontText(std::string_view bytes);
    void colorText(std::string_view bytes);

    void emit(std::u16string_view text);
    void emitCharacter(char16_t c);
    void flushBytes();
    void endParagraph();
    void beginFont(std::int32_t number);
    void endFont();
    void beginPicture();
    void endPicture();
    bool skipFallback();

    Destination destination() const { return groups_.top().destination; }
    bool takesText() const;
    int codePage() const;
    const QTextCharFormat &charFormat();

    RtfDocumentBuilder builder_;
    RtfGroupStack groups_;
    RtfFontTable fonts_;
    RtfFontBudget fontBudget_;
    RtfColorTable colors_;
    std::optional<RtfFontEntry> fontEntry_;
    std::optional<RtfPictureData> picture_;
    Bytes bytes_; // text bytes gathered so that a character split over escapes decodes whole
    int documentCodePage_ = 1252;
    std::int32_t defaultFont_ = -1;
    std::int32_t defaultTab_ = DefaultTabTwips;
    std::int32_t fallback_ = 0; // characters after \uN still to skip
    PictureBudget pictureBudget_;
    bool ignorable_ = false; // \* came last
    bool ended_ = false;
    std::optional<CharacterState> formatState_;
    QTextCharFormat format_;
};

} // namespace qm
