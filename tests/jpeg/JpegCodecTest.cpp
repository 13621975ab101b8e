// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegCodec.h"

#include "JpegMarkers.h"
#include "JpegWriter.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace qm;
using namespace qmtest;
using namespace std::string_literals;

namespace {

constexpr unsigned char Sof0 = 0xC0;
constexpr unsigned char Sof2 = 0xC2;
// 0xFF stuffed as FF 00: in the scan, nothing but one bits.
const std::string OneBits = [] {
    std::string bytes;
    for (int i = 0; i < 12; ++i)
        bytes += "\xFF\x00"s;
    return bytes;
}();

// Smooth ramps, a different one in each channel, so that JPEG loses little and swapped or
// shifted channels show at once.
RgbImage ramps(int width, int height)
{
    RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            image.pixels.push_back(std::uint8_t(x * 255 / std::max(1, width - 1)));
            image.pixels.push_back(std::uint8_t(y * 255 / std::max(1, height - 1)));
            image.pixels.push_back(std::uint8_t(200 - (x + y) % 50));
        }
    return image;
}

struct Difference
{
    double mean = 0;
    int largest = 0;
};

Difference compare(const RgbImage &a, const RgbImage &b)
{
    Difference d;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const int delta = std::abs(int(a.pixels[i]) - int(b.pixels[i]));
        d.mean += delta;
        d.largest = std::max(d.largest, delta);
    }
    d.mean /= double(a.pixels.size());
    return d;
}

std::string baselineFile()
{
    return EncodeJpeg(ramps(48, 32), 90, false);
}

std::string progressiveFile()
{
    return EncodeJpeg(ramps(48, 32), 90, true);
}

} // namespace

TEST(JpegCodec, RoundTripKeepsSizeAndColours)
{
    struct Case
    {
        const char *name;
        int width, height;
        bool progressive;
    } cases[] = {
        {"baseline", 64, 48, false},
        {"progressive", 64, 48, true},
        {"baseline, sides not a multiple of the block", 37, 23, false},
        {"progressive, sides not a multiple of the block", 37, 23, true},
        {"one pixel", 1, 1, false},
        {"one row", 61, 1, true},
    };
    for (const Case &c : cases) {
        const RgbImage original = ramps(c.width, c.height);
        const std::string encoded = EncodeJpeg(original, 95, c.progressive);
        const std::optional<Segment> frame = FindFrameHeader(encoded);
        ASSERT_TRUE(frame) << c.name;
        EXPECT_EQ(frame->marker, c.progressive ? Sof2 : Sof0) << c.name;

        const std::optional<RgbImage> decoded = DecodeJpeg(encoded);
        ASSERT_TRUE(decoded) << c.name;
        EXPECT_EQ(decoded->width, c.width) << c.name;
        EXPECT_EQ(decoded->height, c.height) << c.name;
        ASSERT_EQ(decoded->pixels.size(), original.pixels.size()) << c.name;
        const Difference d = compare(original, *decoded);
        EXPECT_LT(d.mean, 2.5) << c.name;
        EXPECT_LT(d.largest, 40) << c.name;
    }
}

TEST(JpegCodec, QualityShowsInTheSize)
{
    const RgbImage image = ramps(64, 64);
    EXPECT_LT(EncodeJpeg(image, 20, false).size(), EncodeJpeg(image, 95, false).size());
}

TEST(JpegCodec, RefusesTruncatedFiles)
{
    for (const auto &[kind, file] :
         {std::pair{"baseline", baselineFile()}, {"progressive", progressiveFile()}}) {
        const std::size_t data = ScanDataOffset(file);
        struct Case
        {
            const char *name;
            std::size_t length;
        } cases[] = {
            {"start-of-image marker only", 2},
            {"inside the headers", data / 2},
            {"headers without any image data", data},
            {"half of the image data", (data + file.size()) / 2},
            {"all but the end-of-image marker", file.size() - 2},
            {"half of the end-of-image marker", file.size() - 1},
        };
        for (const Case &c : cases)
            EXPECT_FALSE(DecodeJpeg(file.substr(0, c.length))) << kind << ": " << c.name;
        EXPECT_TRUE(DecodeJpeg(file)) << kind;
    }
}

TEST(JpegCodec, RefusesDamagedImageData)
{
    // In a picture of a few blocks, damage may still decode as valid data to the last bit;
    // spread over some hundred blocks it shows.
    const RgbImage picture = ramps(320, 240);
    for (const auto &[kind, file] : {std::pair{"baseline", EncodeJpeg(picture, 90, false)},
                                     {"progressive", EncodeJpeg(picture, 90, true)}}) {
        const std::size_t data = ScanDataOffset(file);
        const std::size_t middle = data + (file.size() - data) / 3;
        struct Case
        {
            const char *name;
            std::string bytes;
        } cases[] = {
            {"an end-of-image marker inside the scan",
             std::string(file).replace(middle, 2, "\xFF\xD9")},
            {"a restart marker where none is expected",
             std::string(file).insert(middle, "\xFF\xD0")},
            {"a run of one bits, which no code is made of",
             std::string(file).replace(middle, 24, OneBits)},
            {"a stretch of the scan cut out", std::string(file).erase(middle, 40)},
        };
        for (const Case &c : cases)
            EXPECT_FALSE(DecodeJpeg(c.bytes)) << kind << ": " << c.name;
    }
}

TEST(JpegCodec, RefusesBadHeaders)
{
    const std::string file = baselineFile();
    const Segment frame = *FindFrameHeader(file);
    const Segment quantisation = *FindSegment(file, 0xDB);
    const Segment app0 = *FindSegment(file, 0xE0);
    const auto patched = [&](std::size_t at, std::string_view bytes) {
        return std::string(file).replace(at, bytes.size(), bytes);
    };
    struct Case
    {
        const char *name;
        std::string bytes;
    } cases[] = {
        {"another format", "GIF89a\x01\x00\x01\x00\x00\x00\x00;"s},
        {"no start-of-image marker", file.substr(2)},
        {"no frame header", Without(file, frame)},
        {"no quantisation table", Without(file, quantisation)},
        {"zero width", WithFrameSize(file, 0, 32)},
        {"zero height", WithFrameSize(file, 48, 0)},
        {"12-bit samples", patched(frame.offset + 4, "\x0C")},
        {"frame length not matching its components", patched(frame.offset + 2, "\x00\x0E"s)},
        {"segment length running past the end", patched(app0.offset + 2, "\xFF\xFF")},
        {"segment length too short to hold itself", patched(app0.offset + 2, "\x00\x01"s)},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(DecodeJpeg(c.bytes)) << c.name;
}

TEST(JpegCodec, RefusesPicturesOverTheSideLimit)
{
    // Headers that promise more than the data holds: refused before anything is allocated.
    for (const std::string &file : {baselineFile(), progressiveFile()}) {
        EXPECT_FALSE(DecodeJpeg(WithFrameSize(file, 60000, 60000)));
        EXPECT_FALSE(DecodeJpeg(WithFrameSize(file, 65535, 65535)));
    }
    // Whole pictures at the limit and one pixel over it.
    struct Case
    {
        int width, height;
        bool decodes;
    } cases[] = {
        {MaxJpegSide, 8, true},
        {8, MaxJpegSide, true},
        {MaxJpegSide + 1, 8, false},
        {8, MaxJpegSide + 1, false},
    };
    for (const Case &c : cases) {
        const std::optional<RgbImage> decoded =
            DecodeJpeg(EncodeJpeg(ramps(c.width, c.height), 75, true));
        EXPECT_EQ(decoded.has_value(), c.decodes) << c.width << " x " << c.height;
        if (decoded) {
            EXPECT_EQ(decoded->pixels.size(), std::size_t(c.width) * std::size_t(c.height) * 3);
        }
    }
}

// The header alone tells the size, also where the data could never be decoded; a file
// without a readable frame header tells none.
TEST(JpegCodec, SizeFromTheHeaderAlone)
{
    const std::optional<JpegSize> size = ReadJpegSize(progressiveFile());
    ASSERT_TRUE(size);
    const std::optional<RgbImage> decoded = DecodeJpeg(progressiveFile());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(size->width, decoded->width);
    EXPECT_EQ(size->height, decoded->height);

    const std::optional<JpegSize> promised =
        ReadJpegSize(WithFrameSize(baselineFile(), 60000, 50000));
    ASSERT_TRUE(promised);
    EXPECT_EQ(promised->width, 60000);
    EXPECT_EQ(promised->height, 50000);

    for (const std::string &bytes : {""s, "abc"s, "\xFF\xD8"s, baselineFile().substr(0, 20)})
        EXPECT_FALSE(ReadJpegSize(bytes)) << bytes.size() << " bytes";
}

TEST(JpegCodec, RefusesEmptyAndTinyInputs)
{
    for (const std::string &bytes :
         {""s, "\xFF"s, "\xFF\xD8"s, "\xFF\xD8\xFF"s, "\xFF\xD8\xFF\xD9"s, "\xFF\xD9"s, "abc"s,
          std::string(4, '\0'), std::string(64, '\xFF'), "\xFF\xD8"s + std::string(62, '\x5A')})
        EXPECT_FALSE(DecodeJpeg(bytes)) << bytes.size() << " bytes";
}

TEST(JpegCodec, RefusesAnAbsurdNumberOfScans)
{
    RawPicture picture{16, 16, 3, JCS_RGB, JCS_YCbCr, false, {}, {}};
    const RgbImage colours = ramps(16, 16);
    picture.samples.assign(colours.pixels.begin(), colours.pixels.end());
    for (const auto &[scans, decodes] : {std::pair{1000, true}, {1001, false}}) {
        picture.scans = LongScanScript(scans);
        EXPECT_EQ(DecodeJpeg(Compress(picture)).has_value(), decodes) << scans << " scans";
    }
}

TEST(JpegCodec, RefusesScansThatAddUpToTooMuchWork)
{
    // The same 999 scans over four times the blocks: a bomb of the kind that keeps a decoder
    // busy for seconds, at a size where a test can afford to make it. Limits scaled to match.
    const auto bomb = [](int side) {
        RawPicture picture{side, side, 3, JCS_RGB, JCS_YCbCr, false, {}, LongScanScript(999)};
        const RgbImage colours = ramps(side, side);
        picture.samples.assign(colours.pixels.begin(), colours.pixels.end());
        return Compress(picture);
    };
    const std::string small = bomb(64), large = bomb(128);
    JpegLimits limits;
    limits.blockScans = 64'000; // 999 scans of 64 x 64 cover some 32,000 blocks
    EXPECT_TRUE(DecodeJpeg(small, JpegPixels::Rgb, limits));
    EXPECT_FALSE(DecodeJpeg(large, JpegPixels::Rgb, limits));
    EXPECT_TRUE(DecodeJpeg(large)) << "sound, and within the program's own limits";
}

TEST(JpegCodec, ReportsTheWorkDoneWhetherItDecodesOrNot)
{
    RawPicture picture{64, 64, 3, JCS_RGB, JCS_YCbCr, false, {}, LongScanScript(999)};
    const RgbImage colours = ramps(64, 64);
    picture.samples.assign(colours.pixels.begin(), colours.pixels.end());
    const std::string file = Compress(picture);
    JpegWork whole;
    ASSERT_TRUE(DecodeJpeg(file, JpegPixels::Rgb, {}, &whole));
    EXPECT_GE(whole.blockScans, 999 * 16) << "every scan covers at least the 16 chroma blocks";
    JpegLimits limits;
    limits.blockScans = whole.blockScans / 2;
    JpegWork stopped;
    EXPECT_FALSE(DecodeJpeg(file, JpegPixels::Rgb, limits, &stopped));
    EXPECT_GT(stopped.blockScans, limits.blockScans);
    EXPECT_LT(stopped.blockScans, whole.blockScans) << "stopped at the first scan past the limit";
}

TEST(JpegCodec, LargestPictureDecodesAndOneRowMoreIsRefused)
{
    const JpegLimits limits;
    const int side = 4096;
    ASSERT_EQ(std::int64_t(side) * side, limits.pixels);
    for (const auto &[height, decodes] : {std::pair{side, true}, {side + 1, false}}) {
        RawPicture picture{side, height, 1, JCS_GRAYSCALE, JCS_GRAYSCALE, false, {}, {}};
        picture.samples.assign(std::size_t(side) * std::size_t(height), 90);
        const std::optional<RgbImage> decoded = DecodeJpeg(Compress(picture, 50));
        EXPECT_EQ(decoded.has_value(), decodes) << side << " x " << height;
        if (decoded) {
            EXPECT_EQ(decoded->pixels.size(), std::size_t(side) * std::size_t(height) * 3);
        }
    }
}

TEST(JpegCodec, Xrgb32HoldsTheSameColoursAsRgb)
{
    const auto cmyk = [] {
        RawPicture picture{20, 12, 4, JCS_CMYK, JCS_YCCK, true, {}, {}};
        for (int i = 0; i < picture.width * picture.height; ++i)
            for (const int value : {255 - i % 200, 200, 255 - i % 97, 60 + i % 150})
                picture.samples.push_back(static_cast<unsigned char>(value));
        return Compress(picture);
    };
    const auto grey = [] {
        RawPicture picture{19, 13, 1, JCS_GRAYSCALE, JCS_GRAYSCALE, false, {}, {}};
        for (int i = 0; i < picture.width * picture.height; ++i)
            picture.samples.push_back(static_cast<unsigned char>(i % 256));
        return Compress(picture);
    };
    struct Case
    {
        const char *name;
        std::string file;
    } cases[] = {
        {"colour, baseline", baselineFile()},
        {"colour, progressive", progressiveFile()},
        {"grey", grey()},
        {"four-channel ink", cmyk()},
    };
    for (const Case &c : cases) {
        const std::optional<RgbImage> rgb = DecodeJpeg(c.file);
        const std::optional<RgbImage> words = DecodeJpeg(c.file, JpegPixels::Xrgb32);
        ASSERT_TRUE(rgb && words) << c.name;
        EXPECT_EQ(words->layout, JpegPixels::Xrgb32) << c.name;
        EXPECT_EQ(words->width, rgb->width) << c.name;
        EXPECT_EQ(words->height, rgb->height) << c.name;
        const std::size_t count = std::size_t(rgb->width) * std::size_t(rgb->height);
        ASSERT_EQ(words->pixels.size(), count * 4) << c.name;
        int differing = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t *p = &rgb->pixels[i * 3];
            const std::uint32_t expected =
                0xFF000000u | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
            std::uint32_t word = 0;
            std::memcpy(&word, &words->pixels[i * 4], sizeof word);
            differing += word != expected;
        }
        EXPECT_EQ(differing, 0) << c.name;
    }
}

TEST(JpegCodec, GreyPicturesComeOutAsEqualChannels)
{
    RawPicture picture{24, 16, 1, JCS_GRAYSCALE, JCS_GRAYSCALE, false, {}, {}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.samples.push_back(static_cast<unsigned char>(x * 10));
    const std::optional<RgbImage> decoded = DecodeJpeg(Compress(picture));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->pixels.size(), picture.samples.size() * 3);
    for (std::size_t i = 0; i < picture.samples.size(); ++i) {
        const auto *rgb = &decoded->pixels[i * 3];
        EXPECT_EQ(rgb[0], rgb[1]);
        EXPECT_EQ(rgb[1], rgb[2]);
        EXPECT_NEAR(rgb[0], picture.samples[i], 4) << "pixel " << i;
    }
}

TEST(JpegCodec, FourChannelInkBecomesRgb)
{
    // Adobe's programs store ink inverted (0 is full ink) and say so in their marker; a file
    // without that marker is taken to hold ink as it is.
    struct Ink
    {
        int c, m, y, k;
        int r, g, b;
    } inks[] = {
        {255, 0, 0, 0, 0, 255, 255}, {0, 255, 0, 0, 255, 0, 255}, {0, 0, 255, 0, 255, 255, 0},
        {0, 0, 0, 0, 255, 255, 255}, {0, 0, 0, 255, 0, 0, 0},     {0, 0, 0, 128, 127, 127, 127},
    };
    struct Case
    {
        const char *name;
        J_COLOR_SPACE stored;
        bool adobe;
    } cases[] = {
        {"Adobe CMYK", JCS_CMYK, true},
        {"Adobe YCCK", JCS_YCCK, true},
        {"CMYK without Adobe marker", JCS_CMYK, false},
    };
    for (const Case &c : cases)
        for (const Ink &ink : inks) {
            RawPicture picture{16, 16, 4, JCS_CMYK, c.stored, c.adobe, {}, {}};
            for (int i = 0; i < 16 * 16; ++i)
                for (const int value : {ink.c, ink.m, ink.y, ink.k})
                    picture.samples.push_back(
                        static_cast<unsigned char>(c.adobe ? 255 - value : value));
            const std::optional<RgbImage> decoded = DecodeJpeg(Compress(picture));
            ASSERT_TRUE(decoded) << c.name;
            const auto *centre = &decoded->pixels[(8 * 16 + 8) * 3];
            const std::string what = c.name + " "s + std::to_string(ink.c) + "/" +
                                     std::to_string(ink.m) + "/" + std::to_string(ink.y) + "/" +
                                     std::to_string(ink.k);
            EXPECT_NEAR(centre[0], ink.r, 6) << what;
            EXPECT_NEAR(centre[1], ink.g, 6) << what;
            EXPECT_NEAR(centre[2], ink.b, 6) << what;
        }
}
