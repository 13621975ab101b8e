// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfInterpreter.h"

#include "RtfCodePages.h"
#include "RtfFormats.h"
#include "RtfStateWords.h"
#include "RtfTokenizer.h"

#include <QChar>
#include <algorithm>
#include <utility>

namespace qm {
namespace {

constexpr std::int32_t MaxFallback = 64;
constexpr std::int32_t MinDefaultTab = 15;    // a pixel
constexpr std::int32_t MaxDefaultTab = 31680; // the widest page

} // namespace

void RtfInterpreter::read(BytesView content)
{
    RtfTokenizer tokenizer(content);
    while (!ended_) {
        tokenizer.setLeadBytes(takesText() ? LeadBytesOf(codePage()) : LeadBytes::None);
        const RtfToken token = tokenizer.next();
        if (token.kind == RtfToken::Kind::End)
            break;
        handle(token, std::exchange(ignorable_, false));
    }
    if (!ended_)
        endDocument(groups_.top().paragraph); // cut off: show what was read
}

void RtfInterpreter::handle(const RtfToken &token, bool ignorable)
{
    switch (token.kind) {
    case RtfToken::Kind::GroupOpen:
        openGroup();
        break;
    case RtfToken::Kind::GroupClose:
        closeGroup();
        break;
    case RtfToken::Kind::Word:
        word(token, ignorable);
        break;
    case RtfToken::Kind::Symbol:
        symbol(token.symbol);
        break;
    case RtfToken::Kind::HexByte:
        hexByte(token.byte);
        break;
    case RtfToken::Kind::Text:
        text(token.text);
        break;
    case RtfToken::Kind::Binary:
        binary(token.text);
        break;
    case RtfToken::Kind::End:
        break;
    }
}

void RtfInterpreter::openGroup()
{
    flushBytes();
    fallback_ = 0;
    groups_.open();
}

// Ending the font table or a picture takes effect when their group closes.
void RtfInterpreter::closeGroup()
{
    flushBytes();
    fallback_ = 0;
    if (groups_.depth() <= 1) {
        endDocument(groups_.top().paragraph);
        return;
    }
    const Destination closing = destination();
    groups_.close();
    if (closing == destination())
        return;
    if (closing == Destination::FontTable)
        endFont();
    else if (closing == Destination::Picture)
        endPicture();
}

void RtfInterpreter::endDocument(const ParagraphState &paragraph)
{
    flushBytes();
    endFont();
    endPicture();
    builder_.finish(BlockFormatFor(paragraph, defaultTab_));
    ended_ = true;
}

void RtfInterpreter::word(const RtfToken &token, bool ignorable)
{
    flushBytes();
    if (skipFallback())
        return;
    const KeywordInfo info = LookUpKeyword(token.text);
    GroupState &state = groups_.top();
    if (state.destination == Destination::Skip) {
        if (ignorable && info.keyword == Keyword::UnicodeOfPair && state.inUnicodePair)
            state.destination = state.unicodePairTarget;
        return;
    }
    // \* marks a destination a reader may not know; its content is not for display.
    if (ignorable && info.group != KeywordGroup::Destination) {
        state.destination = Destination::Skip;
        return;
    }
    dispatch(info, token);
}

void RtfInterpreter::dispatch(const KeywordInfo &info, const RtfToken &token)
{
    GroupState &state = groups_.top();
    switch (info.group) {
    case KeywordGroup::Document:
        documentWord(info.keyword, token);
        break;
    case KeywordGroup::Destination:
        destinationWord(info.keyword);
        break;
    case KeywordGroup::Skipped:
        state.destination = Destination::Skip;
        break;
    case KeywordGroup::Font:
        fontWord(info.keyword, token);
        break;
    case KeywordGroup::Color:
        colorWord(info.keyword, token);
        break;
    case KeywordGroup::CharacterFormat:
        ApplyCharacterWord(info.keyword, token, state.characters);
        break;
    case KeywordGroup::ParagraphFormat:
        ApplyParagraphWord(info.keyword, token, state.paragraph);
        break;
    case KeywordGroup::ParagraphEnd:
        endParagraph();
        break;
    case KeywordGroup::Text:
        emitCharacter(info.character);
        break;
    case KeywordGroup::Unicode:
        unicodeWord(info.keyword, token);
        break;
    case KeywordGroup::Picture:
        if (picture_ && state.destination == Destination::Picture)
            picture_->apply(info.keyword, token);
        break;
    case KeywordGroup::Unknown:
        break;
    }
}

void RtfInterpreter::documentWord(Keyword keyword, const RtfToken &token)
{
    switch (keyword) {
    case Keyword::Ansi:
        documentCodePage_ = WesternCodePage;
        break;
    case Keyword::Mac:
        documentCodePage_ = 10000;
        break;
    case Keyword::Pc:
        documentCodePage_ = 437;
        break;
    case Keyword::Pca:
        documentCodePage_ = 850;
        break;
    case Keyword::AnsiCodePage:
        documentCodePage_ = token.parameter;
        break;
    case Keyword::DefaultFont:
        defaultFont_ = token.parameter;
        break;
    case Keyword::DefaultTab:
        defaultTab_ = std::clamp(token.parameter > 0 ? token.parameter : DefaultTabTwips,
                                 MinDefaultTab, MaxDefaultTab);
        builder_.setTabDistance(defaultTab_ / TwipsPerPixel);
        break;
    default:
        break;
    }
}

void RtfInterpreter::destinationWord(Keyword keyword)
{
    GroupState &state = groups_.top();
    switch (keyword) {
    case Keyword::FontTable:
        state.destination = Destination::FontTable;
        break;
    case Keyword::ColorTable:
        state.destination = Destination::ColorTable;
        break;
    case Keyword::Pict:
        beginPicture();
        break;
    case Keyword::UnicodePair:
        state.unicodePairTarget = state.destination;
        state.inUnicodePair = true;
        state.destination = Destination::Skip;
        break;
    default:
        break; // \shppict holds the picture itself; \ud outside \upr is plain text
    }
}

// \f defines a font inside the font table and selects one everywhere else.
void RtfInterpreter::fontWord(Keyword keyword, const RtfToken &token)
{
    GroupState &state = groups_.top();
    if (keyword == Keyword::Font && state.destination == Destination::FontTable)
        beginFont(token.parameter);
    else if (keyword == Keyword::Font)
        state.characters.font = std::max(token.parameter, -1);
    else if (keyword == Keyword::FontCharset && fontEntry_)
        fontEntry_->font.charset = token.parameter;
    else if (keyword == Keyword::FontCodePage && fontEntry_)
        fontEntry_->font.codePage = token.parameter;
}

void RtfInterpreter::colorWord(Keyword keyword, const RtfToken &token)
{
    if (destination() != Destination::ColorTable)
        return;
    if (keyword == Keyword::Red)
        colors_.setRed(token.parameter);
    else if (keyword == Keyword::Green)
        colors_.setGreen(token.parameter);
    else if (keyword == Keyword::Blue)
        colors_.setBlue(token.parameter);
}

// \uN is signed 16-bit (N + 65536 when negative); some writers give a code point above
// U+FFFF as it is.
void RtfInterpreter::unicodeWord(Keyword keyword, const RtfToken &token)
{
    GroupState &state = groups_.top();
    if (keyword == Keyword::UnicodeSkip) {
        state.unicodeSkip = std::clamp(token.parameter, 0, MaxFallback);
        return;
    }
    const std::int32_t value = token.parameter;
    if (value > 0xFFFF && value <= 0x10FFFF) {
        const auto codePoint = static_cast<char32_t>(value);
        const char16_t pair[] = {QChar::highSurrogate(codePoint), QChar::lowSurrogate(codePoint)};
        emit(std::u16string_view(pair, 2));
    } else {
        const char16_t unit = static_cast<char16_t>(static_cast<std::uint16_t>(value));
        emit(std::u16string_view(&unit, 1));
    }
    fallback_ = state.unicodeSkip;
}

void RtfInterpreter::symbol(char c)
{
    if (skipFallback())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        literal(std::string_view(&c, 1));
        break;
    case '~':
        emitCharacter(u'\u00A0');
        break;
    case '-':
        emitCharacter(u'\u00AD');
        break;
    case '_':
        emitCharacter(u'\u2011');
        break;
    case '*':
        ignorable_ = true;
        break;
    default:
        break;
    }
}

void RtfInterpreter::hexByte(unsigned char byte)
{
    if (skipFallback())
        return;
    const char c = static_cast<char>(byte);
    literal(std::string_view(&c, 1));
}

void RtfInterpreter::binary(std::string_view data)
{
    flushBytes();
    if (skipFallback())
        return;
    if (picture_ && destination() == Destination::Picture)
        picture_->appendBinary(data);
}

void RtfInterpreter::text(std::string_view bytes)
{
    const auto skipped = std::min(std::size_t(fallback_), bytes.size());
    fallback_ -= std::int32_t(skipped);
    literal(bytes.substr(skipped));
}

void RtfInterpreter::literal(std::string_view bytes)
{
    switch (destination()) {
    case Destination::Body:
        bytes_.append(bytes);
        break;
    case Destination::FontTable:
        fontText(bytes);
        break;
    case Destination::ColorTable:
        colorText(bytes);
        break;
    case Destination::Picture:
        if (picture_)
            picture_->appendHex(bytes);
        break;
    case Destination::Skip:
        break;
    }
}

// A ';' ends the entry, whose name may come in pieces.
void RtfInterpreter::fontText(std::string_view bytes)
{
    for (std::size_t end = bytes.find(';'); end != std::string_view::npos; end = bytes.find(';')) {
        if (fontEntry_)
            bytes_.append(bytes.substr(0, end));
        flushBytes();
        endFont();
        bytes.remove_prefix(end + 1);
    }
    if (fontEntry_)
        bytes_.append(bytes);
}

void RtfInterpreter::colorText(std::string_view bytes)
{
    for (const char c : bytes) {
        if (c == ';')
            colors_.endEntry();
    }
}

void RtfInterpreter::emit(std::u16string_view text)
{
    const Destination target = destination();
    if (target == Destination::Body && !groups_.top().characters.hidden)
        builder_.addText(text, charFormat());
    else if (target == Destination::FontTable && fontEntry_)
        fontEntry_->font.family.append(QString::fromUtf16(text.data(), qsizetype(text.size())));
}

void RtfInterpreter::emitCharacter(char16_t c)
{
    flushBytes();
    if (destination() == Destination::Body)
        emit(std::u16string_view(&c, 1));
}

void RtfInterpreter::flushBytes()
{
    if (bytes_.empty())
        return;
    emit(DecodeInCodePage(bytes_, codePage()));
    bytes_.clear();
}

void RtfInterpreter::endParagraph()
{
    if (destination() != Destination::Body)
        return;
    if (builder_.takesParagraphs())
        builder_.endParagraph(BlockFormatFor(groups_.top().paragraph, defaultTab_), charFormat());
    else
        emit(u"\u2028");
}

void RtfInterpreter::beginFont(std::int32_t number)
{
    endFont();
    fontEntry_ = RtfFontEntry{number, {}};
}

void RtfInterpreter::endFont()
{
    if (!fontEntry_)
        return;
    fontEntry_->font.family = fontEntry_->font.family.trimmed();
    fonts_.add(fontEntry_->number, std::move(fontEntry_->font));
    fontEntry_.reset();
    formatState_.reset(); // a font used before its entry now has its family
}

// Pictures are shown only in the text itself, one at a time.
void RtfInterpreter::beginPicture()
{
    GroupState &state = groups_.top();
    if (state.destination != Destination::Body || picture_ || !builder_.hasRoomForPicture()) {
        state.destination = Destination::Skip;
        return;
    }
    builder_.countPicture();
    picture_.emplace();
    state.destination = Destination::Picture;
}

void RtfInterpreter::endPicture()
{
    if (!picture_)
        return;
    const RtfPictureData data = std::move(*picture_);
    picture_.reset();
    const std::optional<RtfPicture> picture = DecodePicture(data, pictureBudget_);
    if (!picture)
        return;
    builder_.addImage(picture->image, picture->displaySize);
}

// A control word, a symbol, an escaped byte or a text byte each count as one character.
bool RtfInterpreter::skipFallback()
{
    if (fallback_ == 0)
        return false;
    --fallback_;
    return true;
}

bool RtfInterpreter::takesText() const
{
    const Destination target = destination();
    return target == Destination::Body || target == Destination::FontTable;
}

int RtfInterpreter::codePage() const
{
    if (destination() == Destination::FontTable)
        return fontEntry_ ? fontEntry_->font.textCodePage(documentCodePage_) : documentCodePage_;
    const std::int32_t chosen = groups_.top().characters.font;
    const RtfFont *font = fonts_.find(chosen >= 0 ? chosen : defaultFont_);
    return font ? font->textCodePage(documentCodePage_) : documentCodePage_;
}

const QTextCharFormat &RtfInterpreter::charFormat()
{
    const CharacterState &state = groups_.top().characters;
    if (formatState_ && !builder_.takesFormatChanges())
        return format_;
    if (!formatState_ || !(*formatState_ == state)) {
        format_ = CharFormatFor(state, fonts_, colors_);
        fontBudget_.fit(format_);
        formatState_ = state;
    }
    return format_;
}

} // namespace qm
