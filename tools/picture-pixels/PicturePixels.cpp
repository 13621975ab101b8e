// SPDX-FileCopyrightText: 2027 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// picture_pixels PNG OUT: the picture PNG as the built-in pixels the program reads.

#include "PicturePixels.h"

#include <QFile>
#include <QImageReader>
#include <cstdio>

// Exit codes are 2 for wrong usage, 1 for a failed read, encoding or write, and 0 for success. OUT
// is opened only after encoding has succeeded, so an unreadable picture or one with too many
// colours leaves an existing file as it was.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_pixels PNG OUT\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "PNG");
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "picture_pixels: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    const std::optional<QByteArray> bytes = qm::picturepixels::Encode(picture);
    if (!bytes) {
        std::fprintf(stderr, "picture_pixels: %s has more than %u colours\n", argv[1],
                     unsigned(qm::picturepixels::MaxColours));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    // write() returns the number of bytes taken or -1, so comparing with the full size catches an
    // error and a short write alike.
    if (!out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size()) {
        std::fprintf(stderr, "picture_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
