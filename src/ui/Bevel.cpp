#include "Bevel.h"

#include "Palette.h"

#include <QPainter>

namespace qm {

Bevel::Bevel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect(); // a line's end points are drawn, so right() is the last column
    painter.setPen(Palette::ButtonShadow);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(Palette::ButtonHighlight);
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
}

} // namespace qm
