// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageComboBox.h"

#include "Fonts.h"
#include "TextForDisplay.h"
#include "ToolkitKeys.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QListView>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <utility>

namespace qm {
namespace {

constexpr int EntryBytes = Qt::UserRole;
constexpr int VisibleEntries = 8;

// The open list, without the toolkit's copy and select-all keys. Alt+Up closes it as Alt+Down
// and F4 do.
class EntryList : public QListView
{
public:
    explicit EntryList(QComboBox &owner) : owner_(owner) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (IsToolkitOnlyKey(*event))
            event->ignore();
        else if (event->key() == Qt::Key_Up &&
                 (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier)
            owner_.hidePopup();
        else
            QListView::keyPressEvent(event);
    }

private:
    QComboBox &owner_;
};

} // namespace

PageComboBox::PageComboBox(QWidget *parent) : QComboBox(parent)
{
    setView(new EntryList(*this));
    setEditable(false);
    setMaxVisibleItems(VisibleEntries);
    setFont(ComboFont());
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        tellTextChange();
        Q_EMIT userChanged();
    });
}

// The new text comes in before the old goes: a screen reader reads the new text, selected as
// the box draws it, and does not take the old text's going for a deletion of the selection.
void PageComboBox::tellTextChange()
{
    const QString shown = currentText();
    if (shown == toldText_)
        return;
    const QString old = std::exchange(toldText_, shown);
    if (!QAccessible::isActive())
        return;
    if (!shown.isEmpty()) {
        QAccessibleTextInsertEvent inserted(this, 0, shown);
        QAccessible::updateAccessibility(&inserted);
    }
    if (!old.isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, int(shown.size()), old);
        QAccessible::updateAccessibility(&removed);
    }
}

void PageComboBox::clearEntries()
{
    pending_ = std::make_unique<QStandardItemModel>();
}

void PageComboBox::addEntry(const Bytes &text)
{
    auto *entry = new QStandardItem(DisplayText(text));
    entry->setData(QByteArray(text.data(), qsizetype(text.size())), EntryBytes);
    pendingEntries().appendRow(entry);
}

void PageComboBox::selectFromCode(int index)
{
    putEntriesInPlace(index);
}

// Entries added without a clear go after the ones in place.
QStandardItemModel &PageComboBox::pendingEntries()
{
    if (!pending_) {
        pending_ = std::make_unique<QStandardItemModel>();
        for (int row = 0; row < count(); ++row) {
            auto *entry = new QStandardItem(itemText(row));
            entry->setData(itemData(row, EntryBytes), EntryBytes);
            pending_->appendRow(entry);
        }
    }
    return *pending_;
}

// The toolkit selects the first entry of a new model, which is the entry chosen after a
// rebuild: tools hear that one change.
void PageComboBox::putEntriesInPlace(int selected)
{
    const QSignalBlocker fromCode(this);
    if (pending_) {
        QStandardItemModel *entries = pending_.release();
        entries->setParent(this); // the toolkit deletes the models its combo box owns
        setModel(entries);
    }
    setCurrentIndex(selected);
    tellTextChange();
}

Bytes PageComboBox::text() const
{
    if (pending_)
        return {};
    const QByteArray bytes = currentData(EntryBytes).toByteArray();
    return Bytes(bytes.constData(), std::size_t(bytes.size()));
}

// The toolkit lets the list overlap the control's last row, or its first when the list
// opens above; the list starts right below the control or ends right above it.
void PageComboBox::showPopup()
{
    if (pending_)
        putEntriesInPlace(-1); // added entries select nothing
    QComboBox::showPopup();
    QWidget *list = view()->parentWidget();
    const int top = mapToGlobal(QPoint(0, 0)).y();
    const int bottom = top + height();
    if (list->y() >= top && list->y() < bottom)
        list->move(list->x(), bottom);
    else if (list->y() < top && list->y() + list->height() > top)
        list->move(list->x(), top - list->height());
}

// A native drop-down list opens with Alt+Up as with Alt+Down, where the toolkit moves the
// choice up, and Space does not open it.
void PageComboBox::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Up && modifiers == Qt::AltModifier) {
        showPopup();
        return;
    }
    if (event->key() == Qt::Key_Space && modifiers == Qt::NoModifier)
        return; // a search for an entry that starts with a space: there is none
    QComboBox::keyPressEvent(event);
}

void PageComboBox::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

} // namespace qm
