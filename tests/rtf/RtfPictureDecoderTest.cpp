// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfPictureDecoder.h"

#include "RtfPictures.h"

#include <QtTest>
#include <vector>

namespace {

// The bytes of an 8 x 4 picture in 32-bit pixels.
constexpr qint64 EightByFour = 8 * 4 * 4;

// Checks that the picture decoder charges a document's budget by the bytes a picture takes once
// decoded, not by its file size or its pixel count. Each row lists pictures of 8 x 4 pixels, a
// budget in bytes and how many of them should decode. The test passes one PictureBudget through
// the calls in order, so what an earlier picture spends is gone for the later ones.
qm::RtfPictureData pictureOf(qm::PictureKind kind, const QByteArray &bytes)
{
    qm::RtfPictureData data;
    data.kind = kind;
    data.bytes = bytes.toStdString();
    return data;
}

qm::RtfPictureData png(QImage::Format format)
{
    return pictureOf(qm::PictureKind::Png, qmtest::PngOf({8, 4}, Qt::red, format));
}

qm::RtfPictureData jpeg()
{
    return pictureOf(qm::PictureKind::Jpeg, qmtest::JpegOf({8, 4}, Qt::blue));
}

using Pictures = std::vector<qm::RtfPictureData>;

} // namespace

class RtfPictureDecoderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void budgetCountsDecodedBytes_data();
    void budgetCountsDecodedBytes();
};

// Pictures in a row against a budget of decoded bytes, and how many of them decode.
void RtfPictureDecoderTest::budgetCountsDecodedBytes_data()
{
    QTest::addColumn<Pictures>("pictures");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<int>("decoded");
    const auto rgb = png(QImage::Format_RGB32);
    const auto deep = png(QImage::Format_RGBX64);
    const auto deepAlpha = png(QImage::Format_RGBA64);
    const auto gray = png(QImage::Format_Grayscale8);
    // One picture takes 8 * 4 * 4 = 128 bytes, so a budget of 256 holds two of the three.
    QTest::newRow("32-bit pictures four bytes a pixel")
        << Pictures{rgb, rgb, rgb} << 2 * EightByFour << 2;
    // At eight bytes a pixel the first picture takes all 256 bytes; counted at four, both would
    // pass.
    QTest::newRow("16-bit pictures eight bytes a pixel")
        << Pictures{deep, deep} << 2 * EightByFour << 1;
    QTest::newRow("16-bit pictures with alpha eight bytes a pixel")
        << Pictures{deepAlpha, deepAlpha, deepAlpha} << 4 * EightByFour << 2;
    // The first picture leaves 128 bytes and the second needs 256, so being partly covered is not
    // enough.
    QTest::newRow("a 16-bit picture past what is left")
        << Pictures{rgb, deep} << 2 * EightByFour << 1;
    // One byte a pixel would make 32 bytes and let both in; charged as 128, the first spends the
    // whole budget.
    QTest::newRow("grey pictures four bytes a pixel at the least")
        << Pictures{gray, gray} << EightByFour << 1;
    // The third picture is a PNG, so the row also shows that both kinds draw on one budget.
    QTest::newRow("JPEG pictures four bytes a pixel")
        << Pictures{jpeg(), jpeg(), rgb} << 2 * EightByFour << 2;
}

void RtfPictureDecoderTest::budgetCountsDecodedBytes()
{
    QFETCH(Pictures, pictures);
    QFETCH(qint64, budget);
    QFETCH(int, decoded);
    // Declared outside the loop, since a fresh budget for each picture would let them all through.
    qm::PictureBudget left;
    left.bytes = budget;
    int shown = 0;
    for (const qm::RtfPictureData &picture : pictures) {
        if (const auto decodedPicture = qm::DecodePicture(picture, left)) {
            // A picture that decodes must come out whole, not shrunk to fit what is left.
            QCOMPARE(decodedPicture->image.size(), QSize(8, 4));
            ++shown;
        }
    }
    QCOMPARE(shown, decoded);
}

QTEST_MAIN(RtfPictureDecoderTest)
#include "RtfPictureDecoderTest.moc"
