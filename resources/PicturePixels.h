// SPDX-FileCopyrightText: 2027 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QImage>
#include <QList>
#include <QtEndian>
#include <optional>

// A built-in picture as the program holds it: its width, height and number of colours, its
// colours as the toolkit draws them, then a byte per pixel naming its colour; every number 32
// bits little-endian. The pictures are committed as PNG and turned into this when the program
// is built, so that start-up decodes nothing: the PNG decoder's code and tables were 0.1-0.2 MB
// of the program's memory at its first frame. A colour table, since none has more than a few
// hundred colours, keeps them a quarter of their size in the program.
namespace qm::picturepixels {

inline constexpr QImage::Format Format = QImage::Format_ARGB32_Premultiplied;
inline constexpr qsizetype HeaderBytes = 12;
inline constexpr quint32 MaxColours = 256;
// The largest side a built-in picture has, with room to spare.
inline constexpr quint32 MaxSide = 1024;

// Nothing when the picture has more colours than a byte can name.
inline std::optional<QByteArray> Encode(const QImage &picture)
{
    const QImage pixels = picture.convertToFormat(Format);
    QList<QRgb> colours;
    QHash<QRgb, char> index;
    QByteArray indexes;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            auto found = index.constFind(line[x]);
            if (found == index.constEnd()) {
                if (quint32(colours.size()) == MaxColours)
                    return std::nullopt;
                found = index.insert(line[x], char(colours.size()));
                colours.append(line[x]);
            }
            indexes.append(*found);
        }
    }
    QByteArray bytes(HeaderBytes + colours.size() * 4, Qt::Uninitialized);
    qToLittleEndian(quint32(pixels.width()), bytes.data());
    qToLittleEndian(quint32(pixels.height()), bytes.data() + 4);
    qToLittleEndian(quint32(colours.size()), bytes.data() + 8);
    for (qsizetype i = 0; i < colours.size(); ++i)
        qToLittleEndian(quint32(colours[i]), bytes.data() + HeaderBytes + i * 4);
    return bytes + indexes;
}

// The picture, or a null image when the bytes do not hold one.
inline QImage Decode(QByteArrayView bytes)
{
    if (bytes.size() < HeaderBytes)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.data());
    const quint32 height = qFromLittleEndian<quint32>(bytes.data() + 4);
    const quint32 count = qFromLittleEndian<quint32>(bytes.data() + 8);
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide || count == 0 ||
        count > MaxColours ||
        bytes.size() != HeaderBytes + qsizetype(count) * 4 + qsizetype(width) * height)
        return {};
    QRgb colours[MaxColours];
    for (quint32 i = 0; i < count; ++i)
        colours[i] = qFromLittleEndian<quint32>(bytes.data() + HeaderBytes + i * 4);
    QImage picture(int(width), int(height), Format);
    const auto *in = reinterpret_cast<const uchar *>(bytes.data() + HeaderBytes + count * 4);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x, ++in) {
            if (*in >= count)
                return {};
            line[x] = colours[*in];
        }
    }
    return picture;
}

} // namespace qm::picturepixels
