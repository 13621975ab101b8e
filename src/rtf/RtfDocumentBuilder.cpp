// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfDocumentBuilder.h"

#include "RtfFormats.h"

#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

namespace qm {
namespace {

// Characters that would break the document's structure: C0 controls make blocks or
// nothing, U+FDD0 and U+FDD1 mark frames, U+FFFC stands for objects, and U+2029 would be a
// paragraph past the budget.
char16_t displayable(char16_t c)
{
    if (c == u'\t')
        return c;
    if (c < 0x20)
        return 0;
    if (c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC)
        return 0xFFFD;
    if (c == 0x2029)
        return 0x2028;
    return c;
}

} // namespace

// Qt raises text by a share of its font's height, which the document's font completes.
QTextCharFormat RtfDocumentBuilder::placed(QTextCharFormat format) const
{
    if (!format.hasProperty(RaisePointsProperty))
        return format;
    const double pixels = format.doubleProperty(RaisePointsProperty) * PixelsPerPoint;
    format.clearProperty(RaisePointsProperty);
    const double height = QFontMetricsF(format.font().resolve(document_.defaultFont())).height();
    if (height > 0)
        format.setBaselineOffset(100 * pixels / height);
    return format;
}

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument &document)
    : document_(document), undoRedo_(document.isUndoRedoEnabled())
{
    document_.setUndoRedoEnabled(false);
    document_.clear();
    setTabDistance(DefaultTabTwips / TwipsPerPixel);
    cursor_ = QTextCursor(&document_);
    cursor_.beginEditBlock();
}

RtfDocumentBuilder::~RtfDocumentBuilder()
{
    cursor_.endEditBlock();
    document_.setUndoRedoEnabled(undoRedo_);
}

void RtfDocumentBuilder::addText(std::u16string_view text, const QTextCharFormat &format)
{
    if (text.empty())
        return;
    if (format != pendingFormat_ && (pending_.isEmpty() || takesFormatChanges())) {
        flush();
        pendingFormat_ = format;
    }
    append(text);
}

void RtfDocumentBuilder::append(std::u16string_view text)
{
    for (const char16_t c : text) {
        if (full())
            return;
        if (const char16_t shown = displayable(c)) {
            pending_.append(QChar(shown));
            ++characters_;
        }
    }
}

void RtfDocumentBuilder::endParagraph(const QTextBlockFormat &paragraph,
                                      const QTextCharFormat &characters)
{
    if (!takesParagraphs()) {
        addText(u"\u2028", characters);
        return;
    }
    if (full())
        return;
    flush();
    marks_ = MarkRunLimit(); // marks at a paragraph's start are a run of their own
    cursor_.setBlockFormat(paragraph);
    cursor_.insertBlock(paragraph, placed(characters));
    ++paragraphs_;
    ++characters_;
}

void RtfDocumentBuilder::addImage(const QImage &image, QSizeF displaySize)
{
    if (full())
        return;
    flush();
    ++characters_;
    const QUrl name(QStringLiteral("rtf-picture:%1").arg(characters_));
    document_.addResource(QTextDocument::ImageResource, name, QVariant(image));
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(displaySize.width());
    format.setHeight(displaySize.height());
    cursor_.insertImage(format);
}

void RtfDocumentBuilder::setTabDistance(double pixels)
{
    QTextOption option = document_.defaultTextOption();
    option.setTabStopDistance(pixels);
    document_.setDefaultTextOption(option);
}

void RtfDocumentBuilder::finish(const QTextBlockFormat &paragraph)
{
    flush();
    cursor_.setBlockFormat(paragraph);
    if (!full())
        return;
    cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor_.insertText(CutMark());
}

void RtfDocumentBuilder::flush()
{
    // Here, where the halves of a pair given one at a time have come together.
    marks_.cut(pending_);
    if (pending_.isEmpty())
        return;
    cursor_.insertText(pending_, placed(pendingFormat_));
    pending_.resize(0);
    ++runs_;
}

} // namespace qm
