// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <map>

namespace qm {

class TopicList;

// What assistive tools see of the topic list: a list whose items are its rows, one item a
// row, named by the row's title. The toolkit's own view of a report list has an item per
// cell, the empty picture cell first, and the hidden headings besides. A row's title is
// decoded only when a tool asks for it.
class TopicListAccessible : public QAccessibleWidget
{
public:
    explicit TopicListAccessible(TopicList *list);
    ~TopicListAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int row) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    TopicList *list() const;
    void forgetRows();

    mutable std::map<int, QAccessible::Id> rows_; // the items made so far, by row
    QMetaObject::Connection reset_;
};

} // namespace qm
