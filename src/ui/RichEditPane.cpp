// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RichEditPane.h"

#include "FlatLook.h"
#include "Fonts.h"
#include "LayoutBounds.h"
#include "Palette.h"
#include "RtfReader.h"
#include "TextForDisplay.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>

namespace qm {

RichEditPane::RichEditPane(FlatFrame frame, QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(true);
    setFont(PaneFont());
    // The pane's own document for plain text; QTextEdit would delete its built-in one as
    // soon as a rich document took its place.
    plain_ = new QTextDocument(this);
    plain_->setDefaultFont(PaneFont());
    plain_->setUndoRedoEnabled(false);
    setDocument(plain_);
    setLineWrapMode(QTextEdit::WidgetWidth);
    FlatLook::Apply(*this, frame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QPalette colours = palette();
    // Without the focus the selection is drawn in the inactive colours: make them vanish.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);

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
    for (QAction *action : menu->actions()) {
        action->setShortcutContext(Qt::WidgetShortcut);
        addAction(action);
    }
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
        rich->setDefaultFont(PaneFont());
        rich->setUndoRedoEnabled(false);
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

void RichEditPane::showMenu(const QPoint &at)
{
    if (menu_)
        menu_->popup(viewport()->mapToGlobal(at));
}

bool RichEditPane::event(QEvent *event)
{
    // The pane's own shortcuts win over the text control's built-in keys, so that the
    // menu's handlers run for Ctrl+A and Ctrl+C as well.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction *action : actions()) {
            if (action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return QTextEdit::event(event);
}

} // namespace qm
