// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

namespace qm::pictures {

struct BannerStyle
{
    QColor left, middle, right;   // the banner's horizontal gradient
    QColor titleLight, titleDark; // the title's fill, top to bottom
    QColor subtitle;
    QColor rule;   // the line along the banner's foot
    QString stamp; // a seal at the right; none when empty
};

// The title banner: a quill, "Quillmoor" and the Chinese subtitle, faint code glyphs.
void DrawBanner(QPainter &painter, const QRect &rect, const BannerStyle &style);

} // namespace qm::pictures
