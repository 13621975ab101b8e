// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed pictures as a program linking quillmoor_resources finds them: no
// Q_INIT_RESOURCE anywhere, the library alone must bring them in.

#include "JpegCodec.h"
#include "JpegMarkers.h"
#include "Layout.h"
#include "PicturePixels.h"
#include "WindowFigures.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <optional>

namespace {

constexpr unsigned char Sof2 = 0xC2;

std::string readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

struct Rgb
{
    double r = 0, g = 0, b = 0;
};

// The mean colour of `rect` of a decoded picture.
Rgb meanColour(const qm::RgbImage &image, const QRect &rect)
{
    Rgb sum;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const std::uint8_t *p =
                &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 3];
            sum.r += p[0];
            sum.g += p[1];
            sum.b += p[2];
        }
    const double n = double(rect.width()) * rect.height();
    return {sum.r / n, sum.g / n, sum.b / n};
}

double distance(const Rgb &a, const Rgb &b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

} // namespace

class ResourcePicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backgroundIsAProgressive800x600Jpeg();
    void backgroundLeavesTheControlsTheirColours_data();
    void backgroundLeavesTheControlsTheirColours();
    void sampleBackgroundLooksDifferent();
    void smallPicturesHaveSizeAndTransparency_data();
    void smallPicturesHaveSizeAndTransparency();
    void pixelsThatAreNotAPictureReadAsNone_data();
    void pixelsThatAreNotAPictureReadAsNone();
    void pictureOfMoreColoursThanAByteNamesIsRefused();
};

void ResourcePicturesTest::backgroundIsAProgressive800x600Jpeg()
{
    const std::string bytes = readFile(QStringLiteral(":/pictures/background.jpg"));
    QVERIFY(!bytes.empty());
    const std::optional<qmtest::Segment> frame = qmtest::FindFrameHeader(bytes);
    QVERIFY(frame);
    QCOMPARE(frame->marker, Sof2);
    const std::optional<qm::RgbImage> image = qm::DecodeJpeg(bytes);
    QVERIFY(image);
    QCOMPARE(image->width, qm::figures::Background.width());
    QCOMPARE(image->height, qm::figures::Background.height());
}

// Where a control paints its own colour the picture has that colour too, so that the design
// and the controls stay in step. The rectangles are the controls' insides, clear of frames.
void ResourcePicturesTest::backgroundLeavesTheControlsTheirColours_data()
{
    QTest::addColumn<QRect>("inside");
    QTest::addColumn<QColor>("colour");
    const auto row = [](const char *name, const QRect &control, const QColor &colour) {
        QTest::newRow(name) << control.adjusted(3, 3, -3, -3) << colour;
    };
    using namespace qm::figures;
    row("topic list", TopicList, qm::Palette::Lavender);
    row("question pane", QuestionPane, qm::Palette::Lavender);
    row("answer pane", AnswerPane, qm::Palette::Lavender);
    row("radio button 大陆", CategorySource, qm::Palette::SkyBlue);
    row("radio button 港台", ForumSource, qm::Palette::SkyBlue);
}

void ResourcePicturesTest::backgroundLeavesTheControlsTheirColours()
{
    QFETCH(QRect, inside);
    QFETCH(QColor, colour);
    const std::optional<qm::RgbImage> image =
        qm::DecodeJpeg(readFile(QStringLiteral(":/pictures/background.jpg")));
    QVERIFY(image);
    QVERIFY2(distance(meanColour(*image, inside),
                      Rgb{double(colour.red()), double(colour.green()), double(colour.blue())}) < 4,
             "the design does not match the control's place");
}

// One must see at a glance whether the collection's picture or the built-in one is shown.
void ResourcePicturesTest::sampleBackgroundLooksDifferent()
{
    const std::optional<qm::RgbImage> builtIn =
        qm::DecodeJpeg(readFile(QStringLiteral(":/pictures/background.jpg")));
    const std::optional<qm::RgbImage> sample =
        qm::DecodeJpeg(readFile(QStringLiteral(QUILLMOOR_SAMPLE_BACKGROUND)));
    QVERIFY(builtIn);
    QVERIFY(sample);
    QCOMPARE(sample->width, qm::figures::Background.width());
    QCOMPARE(sample->height, qm::figures::Background.height());
    const QRect banner = qm::pictures::layout::Banner;
    QVERIFY(distance(meanColour(*builtIn, banner), meanColour(*sample, banner)) > 40);
}

void ResourcePicturesTest::smallPicturesHaveSizeAndTransparency_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("sixteenColours");
    const auto row = [](const char *name, int side, bool sixteen) {
        QTest::newRow(name) << QString::fromLatin1(name) << side << sixteen;
    };
    row("exit-16", 16, true);
    row("exit-32", 32, true);
    row("exit-64", 64, true);
    row("icons/quillmoor-16", 16, true);
    row("icons/quillmoor-32", 32, true);
    row("icons/quillmoor-48", 48, false);
    row("imagelist-0", 16, false);
    row("imagelist-1", 16, false);
    row("imagelist-2", 16, false);
    row("imagelist-3", 16, false);
    for (const char *twice :
         {"imagelist-0-32", "imagelist-1-32", "imagelist-2-32", "imagelist-3-32"})
        row(twice, 32, false);
    for (const char *box : {"error", "warning", "information", "question"}) {
        for (const int side : {32, 64}) {
            const QByteArray name = QByteArray("box-") + box + '-' + QByteArray::number(side);
            row(name.constData(), side, false);
        }
    }
}

void ResourcePicturesTest::smallPicturesHaveSizeAndTransparency()
{
    QFETCH(QString, name);
    QFETCH(int, side);
    QFETCH(bool, sixteenColours);
    const QImage image(QStringLiteral(QUILLMOOR_RESOURCES_DIR "/%1.png").arg(name));
    QVERIFY2(!image.isNull(), "not found or not a picture");
    // The program holds the same pixels, made at build time.
    const std::string pixels = readFile(QStringLiteral(":/pictures/%1.pixels").arg(name));
    const QImage builtIn =
        qm::picturepixels::Decode(QByteArrayView(pixels.data(), qsizetype(pixels.size())));
    QVERIFY2(!builtIn.isNull(), "no built-in pixels");
    QCOMPARE(builtIn, image.convertToFormat(qm::picturepixels::Format));
    QCOMPARE(image.size(), QSize(side, side));
    QVERIFY(image.hasAlphaChannel());
    if (sixteenColours) {
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() <= 16);
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    int transparent = 0, opaque = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            colours.insert(pixel);
            transparent += qAlpha(pixel) == 0;
            opaque += qAlpha(pixel) == 255;
        }
    QVERIFY2(transparent > 0, "nothing around the drawing is transparent");
    QVERIFY2(opaque > 0, "nothing is drawn");
    if (sixteenColours)
        QVERIFY(colours.size() <= 16);
}

void ResourcePicturesTest::pixelsThatAreNotAPictureReadAsNone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QImage two(2, 1, qm::picturepixels::Format);
    two.setPixel(0, 0, qRgb(255, 0, 0));
    two.setPixel(1, 0, qRgb(0, 0, 255));
    const QByteArray whole = *qm::picturepixels::Encode(two);
    QVERIFY(!qm::picturepixels::Decode(whole).isNull());
    const auto changed = [&](int at, char byte) {
        QByteArray bytes = whole;
        bytes[at] = byte;
        return bytes;
    };
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("half a header") << whole.left(6);
    QTest::newRow("a pixel short") << whole.chopped(1);
    QTest::newRow("a byte too many") << whole + '\0';
    QTest::newRow("no width") << changed(0, 0);
    QTest::newRow("wider than any picture") << changed(2, 1);
    QTest::newRow("no colours") << changed(8, 0);
    QTest::newRow("more colours than a byte names") << changed(9, 1);
    QTest::newRow("a pixel naming no colour") << changed(int(whole.size()) - 1, 2);
}

void ResourcePicturesTest::pixelsThatAreNotAPictureReadAsNone()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(qm::picturepixels::Decode(bytes).isNull());
}

void ResourcePicturesTest::pictureOfMoreColoursThanAByteNamesIsRefused()
{
    QImage picture(int(qm::picturepixels::MaxColours), 2, qm::picturepixels::Format);
    for (int x = 0; x < picture.width(); ++x) {
        picture.setPixel(x, 0, qRgb(x, 0, 0));
        picture.setPixel(x, 1, qRgb(x, 0, 0));
    }
    QVERIFY(qm::picturepixels::Encode(picture));
    picture.setPixel(0, 1, qRgb(0, 1, 0));
    QVERIFY(!qm::picturepixels::Encode(picture));
}

QTEST_MAIN(ResourcePicturesTest)
#include "ResourcePicturesTest.moc"
