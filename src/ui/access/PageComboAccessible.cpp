// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageComboAccessible.h"

#include "PageComboBox.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace qm {

// Presents a combo box to assistive tools as a widget that is also a read-only text. Answers are
// read from the live box when asked, so no copy of the entry has to be kept up to date. The
// current text feeds the value, the character count, the ranges and the rectangles alike, which
// keeps their offsets in step; ends are exclusive. Whether the popup's view is visible decides
// both the expanded state and whether the text counts as selected.
PageComboAccessible::PageComboAccessible(PageComboBox *combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox)
{}

PageComboBox *PageComboAccessible::combo() const
{
    // The cast holds because the constructor takes nothing but a PageComboBox.
    return static_cast<PageComboBox *>(widget());
}

QString PageComboAccessible::entry() const
{
    return combo()->currentText();
}

void *PageComboAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The caller gets a bare void pointer, so it must already point at the text base, which lies
    // at another address than the widget base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PageComboAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return entry();
    return QAccessibleWidget::text(t);
}

QAccessible::State PageComboAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = combo()->view()->isVisible();
    s.selectableText = true;
    return s;
}

QAccessibleInterface *PageComboAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
}

int PageComboAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == combo()->view() ? 0 : -1;
}

QStringList PageComboAccessible::actionNames() const
{
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void PageComboAccessible::doAction(const QString &name)
{
    if (name == showMenuAction())
        combo()->showPopup();
    else
        QAccessibleWidget::doAction(name);
}

// The box draws its text in the selection colours while it has the focus and is closed.
int PageComboAccessible::selectionCount() const
{
    // An empty entry has no selection even with the focus, since its range would hold no
    // characters.
    return combo()->hasFocus() && !combo()->view()->isVisible() && !entry().isEmpty() ? 1 : 0;
}

void PageComboAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const bool selected = selectionIndex == 0 && selectionCount() == 1;
    *startOffset = 0;
    *endOffset = selected ? characterCount() : 0;
}

QString PageComboAccessible::text(int startOffset, int endOffset) const
{
    const int count = characterCount();
    const int start = std::clamp(startOffset, 0, count);
    // A negative end means the end of the text, and an end before the start gives an empty piece:
    // of six characters, (2, -1) gives the last four and (4, 2) gives none.
    const int end = endOffset < 0 ? count : std::clamp(endOffset, start, count);
    return entry().mid(start, end - start);
}

// An entry is read as one piece, whatever the boundary asked for.
QString PageComboAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType,
                                          int *startOffset, int *endOffset) const
{
    const int count = characterCount();
    // The offset just past the last character is outside, so it gives an empty range.
    const bool inside = offset >= 0 && offset < count;
    *startOffset = 0;
    *endOffset = inside ? count : 0;
    return inside ? entry() : QString();
}

QString PageComboAccessible::textBeforeOffset(int, QAccessible::TextBoundaryType, int *startOffset,
                                              int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // With the whole entry as one piece, nothing comes before it; textAfterOffset likewise gives
    // an empty range at the end.
    return {};
}

QString PageComboAccessible::textAfterOffset(int, QAccessible::TextBoundaryType, int *startOffset,
                                             int *endOffset) const
{
    *startOffset = *endOffset = characterCount();
    return {};
}

int PageComboAccessible::characterCount() const
{
    return int(entry().size());
}

QRect PageComboAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    QStyleOptionComboBox option;
    option.initFrom(combo());
    const QRect field = combo()->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, combo());
    const QFontMetrics metrics = combo()->fontMetrics();
    // The left edge is the width of all the text before the character: with the field at 4, 15
    // pixels of text before and a character 7 wide, it covers 7 pixels from 19, before the move to
    // screen coordinates.
    const int left = metrics.horizontalAdvance(entry().left(offset));
    const int width = metrics.horizontalAdvance(entry().mid(offset, 1));
    const QRect character(field.left() + left, field.top(), width, field.height());
    return QRect(combo()->mapToGlobal(character.topLeft()), character.size());
}

int PageComboAccessible::offsetAtPoint(const QPoint &point) const
{
    // Tests the same rectangles that characterRect reports, so the two agree; a point beside the
    // text gives -1.
    for (int i = 0; i < characterCount(); ++i) {
        if (characterRect(i).contains(point))
            return i;
    }
    return -1;
}

QString PageComboAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

} // namespace qm
