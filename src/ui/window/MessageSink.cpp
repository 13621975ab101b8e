// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageSink.h"

#include "ApplicationTitle.h"
#include "Fonts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

namespace qm {
namespace {

// A title bar's icon and its minimize, maximize and close buttons, each with its gap, at 96
// dots per inch, and the margins at the title's ends.
constexpr int TitleBarButtons = 4;
constexpr int TitleBarButtonWidth = 20;
constexpr int TitleMargin = 6;

// A box laid out and placed as the classic one: a text without an icon has equal margins on
// both sides, and the box stands at the middle of its window.
class CentredBox : public QMessageBox
{
public:
    CentredBox(Icon icon, const QString &text, QWidget *parent)
        : QMessageBox(icon, ApplicationTitle(), text, Ok, parent)
    {
        if (icon == NoIcon)
            dropIndent();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // takes its final size
        fitTitle();
        if (const QWidget *owner = parentWidget())
            move(owner->window()->frameGeometry().center() - rect().center());
    }

    bool event(QEvent *event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            fitTitle(); // the toolkit sizes the box anew
        return handled;
    }

private:
    // A classic box is always wide enough for its caption: here for the title in the title
    // bars' font beside the window's icon and its three buttons. The toolkit allows 50 pixels
    // for them, measured in another font, and a window manager then shows no title at all.
    void fitTitle()
    {
        const int needed = QFontMetrics(TitleBarFont()).horizontalAdvance(windowTitle()) +
                           TitleBarButtons * TitleBarButtonWidth + 2 * TitleMargin;
        if (width() < needed)
            setFixedSize(needed, height());
    }

    // The toolkit indents a text without an icon, as if one stood beside it: the text takes
    // the whole width instead, centred above the button.
    void dropIndent()
    {
        auto *grid = qobject_cast<QGridLayout *>(layout());
        auto *text = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!grid || !text)
            return;
        for (int i = 0; i < grid->count(); ++i) {
            if (QLayoutItem *item = grid->itemAt(i); item->spacerItem()) {
                grid->removeItem(item);
                delete item;
                break;
            }
        }
        grid->removeWidget(text);
        grid->addWidget(text, 0, 0, 1, grid->columnCount(), Qt::AlignHCenter);
    }
};

void show(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    CentredBox box(icon, BreakableBoxText(text), parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void MessageBoxSink::error(const QString &text)
{
    show(parent_, QMessageBox::Critical, text);
}

void MessageBoxSink::plain(const QString &text)
{
    show(parent_, QMessageBox::NoIcon, text);
}

} // namespace qm
