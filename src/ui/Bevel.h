// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
