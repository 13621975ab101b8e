#include "HostileFiles.h"

#include "JpegCodec.h"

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

std::string ForumPageOfTopics(std::size_t topics)
{
    std::string html;
    for (std::size_t i = 0; i < topics; ++i) {
        const std::string id = std::to_string(i);
        html += "<li><a href=\"messages/" + id + ".html\"><b>T" + id +
                "</b></a>\r\n"
                "<li><a href=\"messages/r" +
                id + ".html\">Re</a>\r\n<!--end: 1-->\r\n<!--end: 2-->\r\n";
    }
    return html;
}

std::string ForumPageTitled(const std::string &title)
{
    return "<ul>\r\n<li><a href=\"messages/301.html\"><b>" + title +
           "</b></a> - Li\r\n<ul>\r\n<li><a href=\"messages/302.html\">Re</a> - Wu\r\n"
           "</li>\r\n<!--end: 302-->\r\n</ul>\r\n</li>\r\n<!--end: 301-->\r\n</ul>\r\n";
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
    std::string jpeg = qm::EncodeJpeg(small, 90, false);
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
