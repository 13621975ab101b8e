// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace qm::pictures {

struct PanelColours
{
    QColor top, bottom; // the body's vertical gradient
    QColor edge;        // the dark outer line
    QColor highlight;   // the light line just inside it
};

// A soft-edged framed panel: a blurred shadow, a rounded body, a dark edge, a light inner line.
void DrawPanel(QPainter &painter, const QRect &rect, const PanelColours &colours);

// A tab-shaped label with rounded upper corners and slanted sides. A `joined` tab has no
// bottom edge: it opens into the panel drawn just below it, whose top colour it ends in.
void DrawTab(QPainter &painter, const QRect &rect, const PanelColours &colours,
             const QString &label, bool joined);

} // namespace qm::pictures
