#pragma once

#include "FlatFrame.h"

#include <QBasicTimer>
#include <QIcon>
#include <QTreeWidget>

namespace qm {

// The topic list: a report view without headings, grid lines, whole rows selected one at a
// time. A row becomes selected when the pointer rests on it for the hover time; only a
// left click raises clicked(), wherever in the list it lands. The selection is shown only
// while the list has the focus. It starts without columns, so rows stay invisible until
// columns are added.
class TopicList : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int HoverTimeMs = 400; // the usual system hover time

    explicit TopicList(QWidget *parent);

    void addColumn(int width);
    int columnsAdded() const { return columns_; }

    void clearRows();
    // Appends one row per title: the icon and an empty text, then the title.
    void appendRows(const QStringList &titles, const QIcon &icon);
    int rowCount() const { return topLevelItemCount(); }

    // The selected row, counted from 0, or -1.
    int selectedRow() const;

Q_SIGNALS:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    int rowHeight() const;
    void paintGrid();

    static constexpr int Columns = 2;
    const FlatFrame frame_ = {FlatFrame::outerAndInner()};
    int columns_ = 0;
    bool leftPressed_ = false;
    int hoverRow_ = -1;
    QBasicTimer hoverTimer_;
};

} // namespace qm
