#pragma once

#include "Bytes.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <optional>

// Pictures: JPEGs always through libjpeg-turbo, the built-in ones from the resources.
namespace qm {

// A whole JPEG decoded, or nothing when it is not a sound, sensibly sized JPEG.
std::optional<QImage> JpegImage(BytesView bytes);

namespace BuiltIn {
QImage Background();  // 800 x 600, the window's design
QImage ExitPicture(); // 32 x 32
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
