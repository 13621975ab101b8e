// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"
#include "ClassicStyle.h"

#include <QTextEdit>

class QMenu;
class QTextDocument;

namespace qm {

class LineScroller;

// A read-only rich-text pane: lavender, wrapped at its width, a vertical scroll bar that is
// always there and disabled when there is nothing to scroll, the selection shown only
// while the pane has the focus or its menu is open, and a pop-up menu on a right click,
// the Menu key and Shift+F10. The keys the menu shows act on this pane only, as key presses. A
// caret moves with the usual keys, Shift with them selects, and the view scrolls by whole lines; no
// key changes the text.
class RichEditPane : public QTextEdit
{
    Q_OBJECT

public:
    RichEditPane(Look frame, QWidget *parent);

    // The menu a right click opens; the keys its actions show run them in the pane.
    void setPopupMenu(QMenu *menu);

    // Replaces the whole text. Content too tall for the layout is cut, and the cut marked.
    void setPaneText(const QString &text);
    // Replaces the content with an item's text: rich text when it reads as such, otherwise
    // plain code page 936 text.
    void loadContent(BytesView content);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint keyboardMenuPoint() const; // in the viewport
    QPoint caretPoint() const;
    QAction *menuActionFor(const QKeyEvent &key) const;
    void showMenu(const QPoint &at);
    // While the menu is open the pane has lost the focus, but the selection it acts on shows.
    void showSelectionUnfocused(bool shown);
    void movePage(int direction, bool select);
    void showDocument(QTextDocument *document);
    // The width the pane lays its text out at, shown or not.
    double textWidth() const;

    QMenu *menu_ = nullptr;
    LineScroller *lines_ = nullptr;
    QTextDocument *plain_ = nullptr; // the pane's own document, for plain text
};

} // namespace qm
