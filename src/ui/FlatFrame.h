// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>

class QPainter;
class QRect;

namespace qm {

// A flat frame: rings one pixel wide, listed from the outside in. A lowered or raised bevel
// drawn flat is a ring of the button-shadow colour outside and of the button face inside.
struct FlatFrame
{
    QList<QColor> rings;

    int width() const { return int(rings.size()); }
    void paint(QPainter &painter, const QRect &outer) const;

    static FlatFrame outerOnly();     // one bevel
    static FlatFrame outerAndInner(); // two bevels
};

} // namespace qm
