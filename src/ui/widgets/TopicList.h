// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"
#include "TopicListModel.h"

#include <QAccessible>
#include <QBasicTimer>
#include <QTreeView>
#include <vector>

namespace qm {

// The topic list: a report view without headings, grid lines, whole rows selected one at a
// time. A row becomes selected when the pointer rests on it for the hover time; only a
// left click raises clicked(), wherever in the list it lands, and Return or Space on the
// current row select it and raise chosenByKey(), so that the keyboard reaches what a click
// shows; moving
// the selection with the keys alone raises neither. While it has rows one of them is current,
// the first after new rows; the selection and the focus rectangle on the current row are shown
// only while the list has the focus. It starts without columns, so rows stay invisible until
// columns are added.
class TopicList : public QTreeView
{
    Q_OBJECT

public:
    static constexpr int HoverTimeMs = 400; // the usual system hover time
    static constexpr int HoverSlack = 2;    // half the usual hover rectangle of 4 x 4

    explicit TopicList(QWidget *parent);

    void addColumn(int width);
    int columnsAdded() const { return columns_; }

    // The picture every row shows in its first column.
    void setRowPicture(const QIcon &picture) { rows_.setPicture(picture); }
    void clearRows() { showTitles({}); }
    // Replaces the rows by one per title, none selected, the first ones in view.
    void showTitles(const std::vector<BytesView> &titles);
    int rowCount() const { return rows_.rowCount(); }
    QString rowTitle(int row) const { return rows_.title(row); }
    QRect rowRect(int row) const { return visualRect(rows_.index(row, 1)); }
    // The whole row, both columns, in the viewport.
    QRect rowBounds(int row) const;
    // The row the keys move from, or -1.
    int currentRow() const { return currentIndex().row(); }

    // The selected row, counted from 0, or -1.
    int selectedRow() const;
    // Selects a row as the keys do, without raising anything.
    void selectRow(int row);
    // Selects a row and raises clicked(), as a click on it does.
    void clickRow(int row);

    // Typing searches the rows' own texts, which are empty: it finds nothing, titles
    // included.
    void keyboardSearch(const QString &) override {}

Q_SIGNALS:
    void clicked();
    void chosenByKey();

protected:
    void paintEvent(QPaintEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    int rowHeight() const;
    void paintGrid();
    void stopHover();
    void tellAssistiveTools(QAccessible::Event what, int row);

    TopicListModel rows_;
    int columns_ = 0;
    bool leftPressed_ = false;
    int hoverRow_ = -1;
    QPoint pointer_;     // where the pointer last moved, in the viewport
    QPoint hoverAnchor_; // where it came to rest
    QBasicTimer hoverTimer_;
};

} // namespace qm
