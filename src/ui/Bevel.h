// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

namespace qm {

// A lowered box frame one pixel wide with nothing inside: shadow at the top and left,
// highlight at the right and bottom, as the style draws a sunken panel. It takes no input.
class Bevel : public QFrame
{
public:
    explicit Bevel(QWidget *parent);
};

} // namespace qm
