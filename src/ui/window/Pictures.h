// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <optional>

// The built-in pictures, from the resources; JPEGs among them through libjpeg-turbo.
namespace qm {

namespace BuiltIn {
QImage Background();                        // 800 x 600, the window's design
QImage ExitPicture(qreal devicePixelRatio); // 32 x 32 layout pixels, crisp at that scale
QIcon ApplicationIcon();
} // namespace BuiltIn

// The four small pictures of the menus and the list.
class ImageList
{
public:
    enum Index
    {
        Copy = 0,
        SelectAll = 1,
        ListRow = 2,
        Ring = 3
    };

    ImageList();
    const QIcon &icon(int index) const { return icons_.at(index); }
    int count() const { return int(icons_.size()); }

private:
    QList<QIcon> icons_;
};

} // namespace qm
