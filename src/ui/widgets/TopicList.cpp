// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TopicList.h"

#include "ClassicStyle.h"
#include "DevicePixels.h"
#include "Fonts.h"
#include "Palette.h"
#include "ToolkitKeys.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace qm {
namespace {

// Draws a row as selected only while the list has the focus, and gives rows the height of
// a small icon or a line of text, whichever is taller.
class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        const auto *view = static_cast<const QWidget *>(parent());
        if (!view->hasFocus())
            opt.state &= ~QStyle::State_Selected;
        opt.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, opt, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), RowHeight(option.fontMetrics)};
    }

    static int RowHeight(const QFontMetrics &metrics) { return std::max(16, metrics.height()) + 2; }
};

// The keys that move from row to row.
bool IsMovingKey(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// Return, Enter or Space alone: the keys that open the selected row.
bool IsChoosingKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const int k = key.key();
    return modifiers == Qt::NoModifier &&
           (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space);
}

} // namespace

TopicList::TopicList(QWidget *parent) : QTreeView(parent)
{
    setModel(&rows_);
    for (int c = 0; c < TopicListModel::Columns; ++c)
        setColumnHidden(c, true);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setIconSize(QSize(16, 16));
    setItemDelegate(new RowDelegate(this));
    setMouseTracking(true);
    setFont(PaneFont());
    ClassicStyle::Apply(*this, Look::FlatList);
}

void TopicList::addColumn(int width)
{
    if (columns_ == TopicListModel::Columns)
        return;
    setColumnHidden(columns_, false);
    setColumnWidth(columns_, width);
    ++columns_;
    doItemsLayout(); // rows laid out without visible columns are stale
}

void TopicList::showTitles(const std::vector<BytesView> &titles)
{
    stopHover();
    rows_.setTitles(titles);
    // The keys start from the first row, current and unselected.
    selectionModel()->setCurrentIndex(rows_.index(0, 0), QItemSelectionModel::NoUpdate);
    scrollToTop();
}

void TopicList::clickRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    selectRow(row);
    Q_EMIT clicked();
}

QRect TopicList::rowBounds(int row) const
{
    return visualRect(rows_.index(row, 0)).united(visualRect(rows_.index(row, 1)));
}

int TopicList::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TopicList::selectRow(int row)
{
    setCurrentIndex(rows_.index(row, 0));
}

void TopicList::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    paintGrid();
}

int TopicList::rowHeight() const
{
    return RowDelegate::RowHeight(fontMetrics());
}

// Grid lines run through the whole list, below the last row too, each as wide as a frame's
// edge at any scale.
void TopicList::paintGrid()
{
    if (columns_ == 0)
        return;
    QPainter painter(viewport());
    const DevicePixels device(painter);
    const auto line = [&](const QRect &r) { device.fill(device.line(r), Palette::GridLine); };
    const int height = viewport()->height();
    const int left = -horizontalOffset();
    int right = left;
    for (int c = 0; c < columns_; ++c) {
        right += columnWidth(c);
        line(QRect(right - 1, 0, 1, height));
    }
    const int step = rowHeight();
    const int top = rowCount() > 0 ? visualRect(rows_.index(0, 0)).top() : 0;
    for (int y = top + step - 1; y < height; y += step) {
        if (y >= 0)
            line(QRect(left, y, right - left, 1));
    }
}

// As in a native report list, Page Down first goes to the last row wholly in view and only
// from there a page further; Page Up likewise to the first row in view.
QModelIndex TopicList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if ((action != MovePageDown && action != MovePageUp) || rowCount() == 0)
        return QTreeView::moveCursor(action, modifiers);
    const int page = std::max(1, viewport()->height() / rowHeight());
    const int top = std::max(0, indexAt(QPoint(0, 0)).row());
    const int current = currentIndex().row();
    int row;
    if (action == MovePageDown)
        row = current == top + page - 1 ? current + page - 1 : top + page - 1;
    else
        row = current == top ? top - page + 1 : top;
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    return rows_.index(std::clamp(row, 0, rowCount() - 1), column);
}

// The toolkit's report view tells assistive tools about cells, counted with the headings;
// they are told about rows here instead.
void TopicList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    for (const QModelIndex &row : {previous, current}) {
        if (row.isValid())
            viewport()->update(rowBounds(row.row()));
    }
    if (current.isValid() && hasFocus())
        tellAssistiveTools(QAccessible::Focus, current.row());
}

void TopicList::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    // The row left behind first, so that tools never see two rows selected.
    if (!deselected.isEmpty())
        tellAssistiveTools(QAccessible::SelectionRemove, deselected.indexes().first().row());
    if (!selected.isEmpty())
        tellAssistiveTools(QAccessible::Selection, selected.indexes().first().row());
}

void TopicList::tellAssistiveTools(QAccessible::Event what, int row)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, what);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void TopicList::keyPressEvent(QKeyEvent *event)
{
    if (IsToolkitOnlyKey(*event)) {
        event->ignore();
        return;
    }
    // The keys act on the row the focus rectangle is on, selecting it first when nothing is.
    if (IsChoosingKey(*event) && currentRow() >= 0) {
        if (selectedRow() < 0)
            selectRow(currentRow());
        Q_EMIT chosenByKey();
        return;
    }
    stopHover(); // a pending hover must not undo a move made with the keys
    QTreeView::keyPressEvent(event);
    // A key that stays on the current row (Home or Up on the first) selects it too.
    if (selectedRow() < 0 && currentRow() >= 0 && IsMovingKey(*event))
        selectRow(currentRow());
}

// Tools hear the list gain the focus after this; then the row the focus shows.
void TopicList::focusInEvent(QFocusEvent *event)
{
    QTreeView::focusInEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && currentRow() >= 0)
            tellAssistiveTools(QAccessible::Focus, currentRow());
    });
}

void TopicList::mousePressEvent(QMouseEvent *event)
{
    leftPressed_ = event->button() == Qt::LeftButton;
    // A press beside the rows keeps the selection, so the click acts on the selected row.
    if (!indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    QTreeView::mousePressEvent(event);
}

void TopicList::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    const bool click = leftPressed_ && event->button() == Qt::LeftButton;
    leftPressed_ = false;
    if (click)
        Q_EMIT clicked();
}

void TopicList::mouseMoveEvent(QMouseEvent *event)
{
    QTreeView::mouseMoveEvent(event);
    if (event->buttons() != Qt::NoButton)
        return;
    pointer_ = event->position().toPoint();
    const int row = indexAt(pointer_).row();
    if (row < 0) {
        stopHover();
        return;
    }
    // The pointer rests while it stays within the hover rectangle around where it stopped.
    const QPoint moved = pointer_ - hoverAnchor_;
    if (row != hoverRow_ || std::abs(moved.x()) > HoverSlack || std::abs(moved.y()) > HoverSlack) {
        hoverRow_ = row;
        hoverAnchor_ = pointer_;
        hoverTimer_.start(HoverTimeMs, this);
    }
}

void TopicList::leaveEvent(QEvent *event)
{
    stopHover();
    QTreeView::leaveEvent(event);
}

void TopicList::stopHover()
{
    hoverTimer_.stop();
    hoverRow_ = -1;
}

// The hover acts on the row under the pointer now: the rows may have scrolled under it.
void TopicList::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != hoverTimer_.timerId()) {
        QTreeView::timerEvent(event);
        return;
    }
    hoverTimer_.stop();
    const QModelIndex under = indexAt(pointer_);
    if (under.isValid())
        setCurrentIndex(under); // selects it in a single-selection list
}

} // namespace qm
