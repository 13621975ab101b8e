#include "TopicList.h"

#include "Fonts.h"
#include "Palette.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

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

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(16, option.fontMetrics.height()) + 2);
        return size;
    }
};

} // namespace

TopicList::TopicList(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(Columns);
    for (int c = 0; c < Columns; ++c)
        setColumnHidden(c, true);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    setRootIsDecorated(false);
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
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(frame_.width());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Palette::Lavender);
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);
}

void TopicList::addColumn(int width)
{
    if (columns_ == Columns)
        return;
    setColumnHidden(columns_, false);
    setColumnWidth(columns_, width);
    ++columns_;
    doItemsLayout(); // row heights measured without visible columns are stale
}

void TopicList::clearRows()
{
    hoverTimer_.stop();
    hoverRow_ = -1;
    clear();
}

void TopicList::appendRows(const QStringList &titles, const QIcon &icon)
{
    QList<QTreeWidgetItem *> rows;
    rows.reserve(titles.size());
    for (const QString &title : titles) {
        auto *row = new QTreeWidgetItem({QString(), title});
        row->setIcon(0, icon);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        rows.append(row);
    }
    addTopLevelItems(rows);
    clearSelection();
    setCurrentItem(nullptr);
    scrollToTop();
}

int TopicList::selectedRow() const
{
    const QList<QTreeWidgetItem *> rows = selectedItems();
    return rows.isEmpty() ? -1 : indexOfTopLevelItem(rows.first());
}

bool TopicList::event(QEvent *event)
{
    const bool handled = QTreeWidget::event(event);
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        frame_.paint(painter, rect());
    }
    return handled;
}

void TopicList::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    paintGrid();
}

int TopicList::rowHeight() const
{
    if (topLevelItemCount() > 0)
        return std::max(1, visualItemRect(topLevelItem(0)).height());
    return std::max(16, fontMetrics().height()) + 2;
}

// Grid lines run through the whole list, below the last row too.
void TopicList::paintGrid()
{
    if (columns_ == 0)
        return;
    QPainter painter(viewport());
    painter.setPen(Palette::GridLine);
    const int height = viewport()->height();
    const int left = -horizontalOffset();
    int right = left;
    for (int c = 0; c < columns_; ++c) {
        right += columnWidth(c);
        painter.drawLine(right - 1, 0, right - 1, height);
    }
    const int step = rowHeight();
    const int top = topLevelItemCount() > 0 ? visualItemRect(topLevelItem(0)).top() : 0;
    for (int y = top + step - 1; y < height; y += step) {
        if (y >= 0)
            painter.drawLine(left, y, right - 1, y);
    }
}

void TopicList::mousePressEvent(QMouseEvent *event)
{
    leftPressed_ = event->button() == Qt::LeftButton;
    // A press beside the rows keeps the selection, so the click acts on the selected row.
    if (!indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void TopicList::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    const bool click = leftPressed_ && event->button() == Qt::LeftButton;
    leftPressed_ = false;
    if (click)
        Q_EMIT clicked();
}

void TopicList::mouseMoveEvent(QMouseEvent *event)
{
    QTreeWidget::mouseMoveEvent(event);
    if (event->buttons() != Qt::NoButton)
        return;
    const int row = indexAt(event->position().toPoint()).row();
    if (row != hoverRow_) {
        hoverRow_ = row;
        if (row >= 0)
            hoverTimer_.start(HoverTimeMs, this);
        else
            hoverTimer_.stop();
    }
}

void TopicList::leaveEvent(QEvent *event)
{
    hoverTimer_.stop();
    hoverRow_ = -1;
    QTreeWidget::leaveEvent(event);
}

void TopicList::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != hoverTimer_.timerId()) {
        QTreeWidget::timerEvent(event);
        return;
    }
    hoverTimer_.stop();
    if (QTreeWidgetItem *row = topLevelItem(hoverRow_))
        setCurrentItem(row); // selects it in a single-selection list
}

} // namespace qm
