// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace qm {

// A picture on the window: stretched over the whole control without keeping proportions,
// or drawn at its own size. A left click inside raises clicked(). Given a focus policy it is a
// button for the keys as well: Return or Enter, or Space let go, raise clicked(), and the focus
// rectangle is drawn around it while it has the focus.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    enum class Fit
    {
        Stretch,
        Natural
    };

    PictureBox(Fit fit, QWidget *parent);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void paintFocusRect(QPainter &painter);

    const Fit fit_;
    QImage picture_;
    QPixmap scaled_; // the picture at the size it is drawn, made once per size unless it has it
    bool pressed_ = false;
    bool spacePressed_ = false;
};

} // namespace qm
