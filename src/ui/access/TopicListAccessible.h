// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <map>

namespace qm {

class TopicList;

// What assistive tools see of the topic list: a list whose items are its rows, one item a
// row, named by the row's title, pressed to show it. The toolkit's own view of a report list has an
// item per cell, the empty picture cell first, and the hidden headings besides. A row's title is
// decoded only when a tool asks for it. Tools read and change the selection through the
// table of one column that the list also is (the toolkit's bridge has no other way for a
// list's selection).
class TopicListAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TopicListAccessible(TopicList *list);
    ~TopicListAccessible() override;

    void *interface_cast(QAccessible::InterfaceType type) override;

    int childCount() const override;
    QAccessibleInterface *child(int row) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override { return selectedRowCount(); }
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return childCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { forgetRows(); }

private:
    TopicList *list() const;
    void forgetRows();

    mutable std::map<int, QAccessible::Id> rows_; // the items made so far, by row
    QMetaObject::Connection reset_;
};

} // namespace qm
