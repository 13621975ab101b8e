// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed pictures against a fresh drawing of them: a control moved in the window's
// figures, or a change to the drawing, must come with pictures drawn again.

#include "BookIcon.h"
#include "Fonts.h"
#include "JpegCodec.h"
#include "PictureFiles.h"
#include "PictureSet.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <optional>
#include <stdexcept>

namespace {

using qm::pictures::PictureFile;

QImage committed(const PictureFile &picture)
{
    const QString path = QStringLiteral(QUILLMOOR_SOURCE_DIR "/") + picture.path;
    if (picture.format == PictureFile::Format::Png)
        return QImage(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const std::optional<qm::RgbImage> rgb =
        qm::DecodeJpeg(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return rgb ? qm::pictures::FromRgb(*rgb) : QImage();
}

struct Difference
{
    double mean = 0; // of the 8 x 8 block that differs most, per channel
    QPoint block;
};

// Compared block by block, so that a glyph's edge drawn a shade apart by another font
// renderer passes, while a frame or a panel a pixel out of place does not.
Difference largestBlockDifference(const QImage &a, const QImage &b)
{
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    constexpr int Side = 8;
    Difference worst;
    for (int top = 0; top < pa.height(); top += Side)
        for (int left = 0; left < pa.width(); left += Side) {
            long sum = 0, count = 0;
            for (int y = top; y < std::min(top + Side, pa.height()); ++y)
                for (int x = left; x < std::min(left + Side, pa.width()); ++x) {
                    const QRgb p = pa.pixel(x, y), q = pb.pixel(x, y);
                    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                           std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
                    count += 4;
                }
            const double mean = double(sum) / double(count);
            if (mean > worst.mean)
                worst = {mean, {left, top}};
        }
    return worst;
}

QString verdict(const Difference &worst)
{
    return QStringLiteral("the block at (%1, %2) differs by %3 on average: "
                          "draw the pictures again with quillmoor_pictures")
        .arg(worst.block.x())
        .arg(worst.block.y())
        .arg(worst.mean, 0, 'f', 1);
}

} // namespace

class BuiltInPicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        try {
            qm::pictures::RequireFonts();
        } catch (const std::runtime_error &missing) {
            QSKIP(missing.what());
        }
    }

    void committedPictureIsTheDrawingOfToday_data()
    {
        QTest::addColumn<int>("index");
        const std::vector<PictureFile> all = qm::pictures::AllPictures();
        for (std::size_t i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all[i].path)) << int(i);
    }

    void committedPictureIsTheDrawingOfToday()
    {
        QFETCH(int, index);
        const PictureFile picture = qm::pictures::AllPictures()[std::size_t(index)];
        const QImage stored = committed(picture);
        QVERIFY2(!stored.isNull(), "missing or not a picture");
        const QImage fresh = qm::pictures::AsStored(picture.draw(), picture.format);
        QCOMPARE(stored.size(), fresh.size());
        const Difference worst = largestBlockDifference(stored, fresh);
        QVERIFY2(worst.mean < 6, qPrintable(verdict(worst)));
    }

    // The scalable icon is the drawing's SVG text, and drawn it shows what the largest
    // bitmap shows, so that every size of the icon is one design.
    void scalableIconIsTheDrawingOfToday()
    {
        QFile file(QStringLiteral(QUILLMOOR_SOURCE_DIR "/") + qm::pictures::ScalableIconPath);
        QVERIFY2(file.open(QIODevice::ReadOnly), "missing");
        const QByteArray svg = file.readAll();
        QVERIFY2(svg == qm::pictures::DrawScalableBookIcon(),
                 "draw the pictures again with quillmoor_pictures");

        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        const QImage largest = qm::pictures::DrawBookIcon(256);
        QImage rendered(largest.size(), QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        renderer.render(&painter);
        painter.end();
        const Difference worst = largestBlockDifference(largest, rendered);
        QVERIFY2(worst.mean < 6, qPrintable(verdict(worst)));
    }
};

QTEST_MAIN(BuiltInPicturesTest)
#include "BuiltInPicturesTest.moc"
