#include "PageComboBox.h"

#include "FlatLook.h"
#include "Fonts.h"
#include "TextForDisplay.h"
#include "ToolkitKeys.h"

#include <QKeyEvent>
#include <QListView>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStylePainter>

namespace qm {
namespace {

constexpr int EntryBytes = Qt::UserRole;
constexpr int VisibleEntries = 8;

// Styles that open a choice-only list as a menu over the control put the current entry
// under the pointer and ignore the entry limit; this list drops down instead.
class DropDownStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The open list, without the toolkit's copy and select-all keys.
class EntryList : public QListView
{
protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (IsToolkitOnlyKey(*event))
            event->ignore();
        else
            QListView::keyPressEvent(event);
    }
};

} // namespace

PageComboBox::PageComboBox(QWidget *parent) : QComboBox(parent)
{
    auto *style = new DropDownStyle;
    style->setParent(this);
    setStyle(style);
    setView(new EntryList);
    setEditable(false);
    setMaxVisibleItems(VisibleEntries);
    setFont(ComboFont());
    setFrame(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Button, colours.color(QPalette::Base));
    colours.setColor(QPalette::ButtonText, colours.color(QPalette::Text));
    setPalette(colours);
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

// The toolkit lets the list overlap the control's last row; the list starts below it.
void PageComboBox::showPopup()
{
    QComboBox::showPopup();
    QWidget *list = view()->parentWidget();
    const QPoint bottom = mapToGlobal(QPoint(0, height()));
    if (list->y() == bottom.y() - 1)
        list->move(list->x(), bottom.y());
}

void PageComboBox::paintEvent(QPaintEvent *event)
{
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        if (hasFocus() && !view()->isVisible()) {
            const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, this);
            painter.fillRect(field.adjusted(0, 1, 0, -1), palette().color(QPalette::Highlight));
            option.palette.setColor(QPalette::ButtonText,
                                    palette().color(QPalette::HighlightedText));
            painter.setPen(palette().color(QPalette::HighlightedText));
        }
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
    FlatLook::PaintOver(*this, *event, frame_);
}

} // namespace qm
