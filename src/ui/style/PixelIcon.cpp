// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelIcon.h"

#include "PicturePixels.h"
#include "ResourceBytes.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

namespace qm {
namespace {

// Draws icons from a list of pixel images at exact device sizes. Painting goes from paint, which
// turns its rectangle into device pixels, to pixmap, which has PixelDrawing pick and scale an
// image and lets the application's style alter it for modes other than Normal. The list must hold
// at least one image and run from small to large, as PixelDrawing relies on both.
class PixelIconEngine : public QIconEngine
{
public:
    explicit PixelIconEngine(QList<QImage> drawings) : drawings_(std::move(drawings)) {}

    QIconEngine *clone() const override { return new PixelIconEngine(drawings_); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {drawings_.first().size()};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap drawn = QPixmap::fromImage(PixelDrawing(drawings_, size));
        if (mode == QIcon::Normal)
            return drawn;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        // A rectangle 16 wide at ratio 1.5 needs 24 device pixels.
        const QSize device(int(std::lround(rect.width() * ratio)),
                           int(std::lround(rect.height() * ratio)));
        QPixmap drawn = pixmap(device, mode, state);
        // Set only now, the ratio makes those 24 pixels span 16 units again.
        drawn.setDevicePixelRatio(ratio);
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawPixmap(rect.topLeft(), drawn);
        painter->restore();
    }

private:
    QList<QImage> drawings_;
};

} // namespace

QImage BuiltInPicture(const QString &name)
{
    return picturepixels::Decode(ResourceBytes(QStringLiteral(":/pictures/%1.pixels").arg(name)));
}

QIcon PixelIcon(const QList<QImage> &drawings)
{
    return QIcon(new PixelIconEngine(drawings));
}

QImage PixelDrawing(const QList<QImage> &drawings, const QSize &devicePixels)
{
    const QImage *chosen = &drawings.first();
    // The last drawing that fits in both directions wins, hence the order. With squares of 16 and
    // 32, a request for 24 enlarges the 16; one for 12 fits neither, so the first is shrunk.
    for (const QImage &drawing : drawings) {
        if (drawing.width() <= devicePixels.width() && drawing.height() <= devicePixels.height())
            chosen = &drawing;
    }
    if (chosen->size() == devicePixels)
        return *chosen;
    return chosen->scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace qm
