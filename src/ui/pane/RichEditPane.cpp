// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RichEditPane.h"

#include "CaretBlink.h"
#include "ClassicStyle.h"
#include "Fonts.h"
#include "LayoutBounds.h"
#include "LineScroller.h"
#include "Palette.h"
#include "RtfFormats.h"
#include "RtfReader.h"
#include "TextBackgrounds.h"
#include "TextForDisplay.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace qm {
namespace {

// The text stands a pixel in from the frame, as in the classic rich edit; the toolkit's own
// margin is four.
constexpr qreal TextInset = 1;

// A document of the pane's: its font, its inset, and no undo, since nothing edits it.
void prepare(QTextDocument &document)
{
    document.setDefaultFont(PaneFont());
    document.setDocumentMargin(TextInset);
    document.setUndoRedoEnabled(false);
}

} // namespace

RichEditPane::RichEditPane(Look frame, QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAcceptRichText(true);
    setFont(PaneFont());
    // The pane's own document for plain text; QTextEdit would delete its built-in one as
    // soon as a rich document took its place.
    plain_ = new QTextDocument(this);
    prepare(*plain_);
    QTextOption option = plain_->defaultTextOption();
    option.setTabStopDistance(DefaultTabTwips / TwipsPerPixel); // as rich text has it
    plain_->setDefaultTextOption(option);
    setDocument(plain_);
    setLineWrapMode(QTextEdit::WidgetWidth);
    ClassicStyle::Apply(*this, frame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    showSelectionUnfocused(false);
    lines_ = new LineScroller(*this);
    new CaretBlink(*this);

    QScrollBar *bar = verticalScrollBar();
    bar->setEnabled(false);
    connect(bar, &QScrollBar::rangeChanged, bar,
            [bar](int min, int max) { bar->setEnabled(max > min); });

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &RichEditPane::showMenu);
}

void RichEditPane::setPopupMenu(QMenu *menu)
{
    menu_ = menu;
    connect(menu, &QMenu::aboutToShow, this, [this] { showSelectionUnfocused(true); });
    connect(menu, &QMenu::aboutToHide, this, [this] { showSelectionUnfocused(false); });
    // The menu shows the keys, and the pane's key handler runs them: a shortcut would take
    // the key press before assistive tools hear it, and they would not know what it did.
    for (QAction *action : menu->actions())
        action->setShortcutContext(Qt::WidgetShortcut);
}

QAction *RichEditPane::menuActionFor(const QKeyEvent &key) const
{
    if (!menu_)
        return nullptr;
    const QKeySequence pressed(key.keyCombination());
    for (QAction *action : menu_->actions()) {
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed)
            return action;
    }
    return nullptr;
}

void RichEditPane::setPaneText(const QString &text)
{
    showDocument(nullptr);
    setPlainText(FitPlainTextForLayout(text, plain_->defaultFont(), textWidth()));
}

void RichEditPane::loadContent(BytesView content)
{
    if (LooksLikeRtf(content)) {
        // Built apart from the pane, so that no layout runs before long paragraphs are cut.
        auto *rich = new QTextDocument(this);
        prepare(*rich);
        if (ReadRtf(content, *rich)) {
            FitForLayout(*rich, textWidth());
            showDocument(rich);
            return;
        }
        delete rich;
    }
    setPaneText(PaneText(content));
}

// Shows `rich` in place of the current document, or the pane's own plain one for null.
void RichEditPane::showDocument(QTextDocument *rich)
{
    QTextDocument *shown = document();
    if (shown == rich || (!rich && shown == plain_))
        return;
    setDocument(rich ? rich : plain_);
    if (shown != plain_)
        delete shown;
}

double RichEditPane::textWidth() const
{
    const int scrollBar = verticalScrollBar()->sizeHint().width();
    return width() - 2 * frameWidth() - scrollBar - 2 * document()->documentMargin();
}

// A menu opened from the keyboard stands at the caret while the caret is in view, and at the
// view's top-left corner while it is scrolled away, so that it always opens on the pane.
QPoint RichEditPane::keyboardMenuPoint() const
{
    const QRect view = viewport()->rect();
    const QPoint caret = caretPoint();
    return view.contains(caret) ? caret : view.topLeft();
}

// The middle of the caret's line where the caret stands, in the viewport. Not from
// cursorRect(), whose width follows the caret's blink.
QPoint RichEditPane::caretPoint() const
{
    const QTextCursor caret = textCursor();
    const QTextBlock block = caret.block();
    const QTextLine line =
        block.layout() ? block.layout()->lineForTextPosition(caret.positionInBlock()) : QTextLine();
    if (!line.isValid())
        return cursorRect().center();
    const QPointF inBlock(line.cursorToX(caret.positionInBlock()), line.y() + line.height() / 2);
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return (document()->documentLayout()->blockBoundingRect(block).topLeft() + inBlock - scrolled)
        .toPoint();
}

void RichEditPane::showMenu(const QPoint &at)
{
    if (menu_)
        menu_->popup(viewport()->mapToGlobal(at));
}

// Without the focus the selection is drawn in the inactive colours.
void RichEditPane::showSelectionUnfocused(bool shown)
{
    QPalette colours = palette();
    const auto active = [&colours](QPalette::ColorRole role) {
        return colours.color(QPalette::Active, role);
    };
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     shown ? active(QPalette::Highlight) : Qt::transparent);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     active(shown ? QPalette::HighlightedText : QPalette::Text));
    setPalette(colours);
}

// The caret keeps its place in the view while the page scrolls under it; where nothing is
// left to scroll it moves by a page itself.
void RichEditPane::movePage(int direction, bool select)
{
    const QPoint caret = caretPoint();
    const int scrolled = lines_->scrollPage(direction);
    const int moved = scrolled == 0 ? direction * viewport()->height() : 0;
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursorForPosition(caret + QPoint(0, moved)).position(),
                       select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
}

void RichEditPane::keyPressEvent(QKeyEvent *event)
{
    if (QAction *action = menuActionFor(*event)) {
        action->trigger();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_F10:
        if (!shift)
            break;
        showMenu(keyboardMenuPoint());
        return;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (modifiers != Qt::NoModifier && !shift)
            break;
        movePage(event->key() == Qt::Key_PageDown ? 1 : -1, shift);
        return;
    case Qt::Key_Space:
        return; // the toolkit scrolls by a page in pixels; a read-only pane ignores it
    default:
        break;
    }
    QTextEdit::keyPressEvent(event);
}

// Rich text's backgrounds first, under the text and the selection that Qt draws. Plain
// text has none, and finding the first paragraph in view can walk every paragraph of it.
void RichEditPane::paintEvent(QPaintEvent *event)
{
    if (document() != plain_) {
        QPainter painter(viewport());
        const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
        painter.translate(-scrolled);
        PaintTextBackgrounds(painter, *document(), QRectF(event->rect().translated(scrolled)));
    }
    QTextEdit::paintEvent(event);
}

bool RichEditPane::event(QEvent *event)
{
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        showMenu(keyboardMenuPoint()); // the Menu key
        return true;
    }
    return QTextEdit::event(event);
}

} // namespace qm
