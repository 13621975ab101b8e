// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace qm {

// A picture on the window: stretched over the whole control without keeping proportions,
// or drawn at its own size. A left click inside raises clicked().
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

private:
    const Fit fit_;
    QImage picture_;
    QPixmap scaled_; // the picture at the size it is drawn, made once per size unless it has it
    bool pressed_ = false;
};

} // namespace qm
