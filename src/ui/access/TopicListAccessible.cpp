// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TopicListAccessible.h"

#include "TopicList.h"

#include <QAbstractItemModel>
#include <QWindow>

namespace qm {

namespace {

// One row of the list: a selectable item named by its title, the one cell of its row, whose
// press action shows it as a click does.
class RowAccessible : public QAccessibleInterface,
                      public QAccessibleTableCellInterface,
                      public QAccessibleActionInterface
{
public:
    RowAccessible(TopicList *list, int row) : list_(list), row_(row) {}

    int row() const { return row_; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Each interface is a separate base at its own address, so the cast must come before the
        // pointer turns into void.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return isValid() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString &name) override
    {
        // Goes through clickRow, unlike the list's selectRow, which only selects.
        if (isValid() && name == pressAction())
            list_->clickRow(row_);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    bool isSelected() const override { return isValid() && list_->selectedRow() == row_; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // A tool can hold on to a row after the list is gone or has become shorter. The methods that
    // read the row's data check this first, and the null test has to come before the call on the
    // list.
    bool isValid() const override { return list_ && row_ < list_->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        // With the list gone the pointer is null, and so is the parent.
        return QAccessible::queryAccessibleInterface(list_.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? list_->rowTitle(row_) : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect row = list_->rowBounds(row_);
        // The row's bounds are relative to the viewport, while tools expect screen coordinates.
        return QRect(list_->viewport()->mapToGlobal(row.topLeft()), row.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            // A stale row reports only that it is invalid, without touching the list.
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        // Focus follows the current row and selection the selected one, so the two states are
        // worked out separately.
        s.focused = list_->hasFocus() && list_->currentRow() == row_;
        // A row scrolled out of the viewport still exists for tools, but is marked as not on the
        // screen.
        if (!list_->viewport()->rect().intersects(list_->rowBounds(row_)))
            s.offscreen = s.invisible = true;
        return s;
    }

private:
    // QPointer turns null when the list is destroyed, which isValid() relies on.
    QPointer<TopicList> list_;
    // The item stands for a position, not for a topic: its title is looked up by this number at
    // each request.
    const int row_;
};

} // namespace

TopicListAccessible::TopicListAccessible(TopicList *list)
    : QAccessibleWidget(list, QAccessible::List)
{
    // After a reset the same row number can mean another topic, so the items made so far are
    // dropped.
    reset_ =
        QObject::connect(list->model(), &QAbstractItemModel::modelReset, [this] { forgetRows(); });
}

TopicListAccessible::~TopicListAccessible()
{
    // The lambda holds this and has no receiver object to end the connection with it, so the
    // connection must be cut by hand, or a later reset would call into a destroyed object.
    QObject::disconnect(reset_);
    forgetRows();
}

void *TopicListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

TopicList *TopicListAccessible::list() const
{
    return static_cast<TopicList *>(widget());
}

void TopicListAccessible::forgetRows()
{
    // Deleting by id also destroys the item, which belongs to Qt's registry once registered. A
    // pointer from child() must therefore not be kept across a reset.
    for (const auto &[row, id] : rows_)
        QAccessible::deleteAccessibleInterface(id);
    rows_.clear();
}

int TopicListAccessible::childCount() const
{
    return list()->rowCount();
}

QAccessibleInterface *TopicListAccessible::child(int row) const
{
    if (row < 0 || row >= childCount())
        return nullptr;
    // Items are made on first request and then reused, so a tool gets the same object for the same
    // row until the rows are forgotten.
    if (const auto known = rows_.find(row); known != rows_.end())
        return QAccessible::accessibleInterface(known->second);
    auto *item = new RowAccessible(list(), row);
    // A row has no QObject for Qt to find it by, so the registry's id is what leads back to it,
    // here and in forgetRows().
    rows_[row] = QAccessible::registerAccessibleInterface(item);
    return item;
}

int TopicListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Any interface can be passed in, null included. The check of the parent keeps a row of
    // another list from being taken for one of this list.
    const auto *row = dynamic_cast<const RowAccessible *>(child);
    return row && row->parent() == this ? row->row() : -1;
}

QAccessibleInterface *TopicListAccessible::childAt(int x, int y) const
{
    const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
    // A point below the last row gives an invalid index, whose row is -1, and child() turns that
    // into null.
    return child(list()->indexAt(at).row());
}

QAccessibleInterface *TopicListAccessible::focusChild() const
{
    return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
}

QAccessibleInterface *TopicListAccessible::cellAt(int row, int column) const
{
    return column == 0 ? child(row) : nullptr;
}

QList<QAccessibleInterface *> TopicListAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    // At most one row comes back, as the list tells of a single selected row.
    for (const int row : selectedRows())
        cells.append(child(row));
    return cells;
}

QList<int> TopicListAccessible::selectedRows() const
{
    const int row = list()->selectedRow();
    return row < 0 ? QList<int>() : QList<int>{row};
}

bool TopicListAccessible::isRowSelected(int row) const
{
    // With nothing selected the list's answer is negative, so without the first test a negative
    // row could pass for selected.
    return row >= 0 && list()->selectedRow() == row;
}

// A tool selects as the keys do: the row is selected, not shown.
bool TopicListAccessible::selectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    list()->selectRow(row);
    return true;
}

bool TopicListAccessible::unselectRow(int row)
{
    // clearSelection() takes no row, so it may run only when this one is selected: with row 3
    // selected, a request for row 5 returns false and leaves row 3 alone.
    if (!isRowSelected(row))
        return false;
    list()->clearSelection();
    return true;
}

} // namespace qm
