#pragma once

#include <QWidget>

namespace qm {

// A lowered box frame one pixel wide with nothing inside: shadow at the top and left,
// highlight at the right and bottom. It takes no input.
class Bevel : public QWidget
{
public:
    explicit Bevel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace qm
