// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageComboBox.h"

#include "Fonts.h"
#include "TextForDisplay.h"
#include "ToolkitKeys.h"

#include <QKeyEvent>
#include <QListView>
#include <QSignalBlocker>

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
    connect(this, &QComboBox::currentIndexChanged, this, &PageComboBox::userChanged);
}

void PageComboBox::clearEntries()
{
    const QSignalBlocker fromCode(this);
    clear();
}

void PageComboBox::addEntry(const Bytes &text)
{
    const QSignalBlocker fromCode(this);
    const int selected = currentIndex();
    addItem(DisplayText(text), QByteArray(text.data(), qsizetype(text.size())));
    setCurrentIndex(selected); // adding selects nothing, unlike QComboBox's first entry
}

void PageComboBox::selectFromCode(int index)
{
    const QSignalBlocker fromCode(this);
    setCurrentIndex(index);
}

Bytes PageComboBox::text() const
{
    const QByteArray bytes = currentData(EntryBytes).toByteArray();
    return Bytes(bytes.constData(), std::size_t(bytes.size()));
}

// The toolkit lets the list overlap the control's last row, or its first when the list
// opens above; the list starts right below the control or ends right above it.
void PageComboBox::showPopup()
{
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

} // namespace qm
