// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileFiles.h"

#include "CollectionLayout.h"
#include "ForumPageWriter.h"
#include "JpegCodec.h"
#include "JpegWriter.h"

#include <QBuffer>
#include <QImage>
#include <random>

namespace qmtest {
namespace {

constexpr int TwipsPerPixel = 15;

std::string hex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        out += digits[(unsigned char)c >> 4];
        out += digits[(unsigned char)c & 15];
    }
    return out;
}

std::string onePixelPng()
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

} // namespace

std::string Garbage(std::size_t size)
{
    std::mt19937 random(936);
    std::string bytes(size, '\0');
    for (char &b : bytes)
        b = char(random());
    return bytes;
}

std::string Repeated(const std::string &piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::string RepeatedUpTo(const std::string &piece, std::size_t size)
{
    return Repeated(piece, size / piece.size());
}

std::string ForumPageOfTopics(int number, std::size_t topics)
{
    std::vector<qmtest::forum::Topic> page;
    for (std::size_t i = 0; i < topics; ++i)
        page.push_back({std::to_string(i), "T" + std::to_string(i), "r" + std::to_string(i)});
    return qmtest::forum::IndexPage(number, page);
}

// The reply is not titled after the question, so the long title is on the page once.
std::string ForumPageTitled(int number, const std::string &title)
{
    using namespace qmtest::forum;
    return Lines({"<ul>", MessageLine("301", title, qm::layout::TitlesInBold(number), "Li"), "<ul>",
                  MessageLine("302", "Re", false, "Wu"), "</li>", EndLine("302"), "</ul>", "</li>",
                  EndLine("301"), "</ul>"});
}

std::string CategoryIndexOf(int records)
{
    std::string index;
    for (int i = 1; i <= records; ++i)
        index += std::to_string(i) + ",Item" + std::to_string(i) + "\r\nbody\r\nEND>\r\n";
    return index;
}

std::string DeepRtf(int depth)
{
    return "{\\rtf1 " + std::string(std::size_t(depth), '{') + "deep" +
           std::string(std::size_t(depth), '}') + "}";
}

std::string JpegClaiming(int width, int height)
{
    qm::RgbImage small{16, 16, std::vector<std::uint8_t>(16 * 16 * 3, 128)};
    std::string jpeg = EncodeJpeg(small, 90, false);
    const auto sof = jpeg.find("\xFF\xC0");
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

std::string RtfOfPictures(const std::string &picture, int count)
{
    return "{\\rtf1\\ansi " + Repeated(picture + "\\par\r\n", std::size_t(count)) + "}";
}

std::string TallPngPicture(int heightPixels)
{
    static const std::string png = hex(onePixelPng());
    return "{\\pict\\pngblip\\picw1\\pich1\\picwgoal" + std::to_string(TwipsPerPixel) +
           "\\pichgoal" + std::to_string(heightPixels * TwipsPerPixel) + " " + png + "}";
}

std::string JpegPicture(const std::string &jpeg)
{
    return "{\\pict\\jpegblip " + hex(jpeg) + "}";
}

} // namespace qmtest
