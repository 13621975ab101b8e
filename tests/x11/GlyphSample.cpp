// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws a text as the program's menus, boxes and hints should draw its Chinese: in the
// window's Song mapping at the size of the application's own text, black on a given background;
// or in a given family, size and colour; the family "radio" is the radio buttons' font.
// Usage: glyph_sample TEXT BACKGROUND OUT.png [FAMILY PIXELS COLOUR]

#include "Fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4 && argc != 7) {
        std::fputs("usage: glyph_sample TEXT BACKGROUND OUT.png [FAMILY PIXELS COLOUR]\n", stderr);
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const bool given = argc == 7;
    qm::InstallFontSubstitutions();
    const int pixels = given ? std::atoi(argv[5]) : qm::PopupFont().pixelSize();
    const QString family = given ? QString::fromUtf8(argv[4]) : QStringLiteral("宋体");
    QFont font(family);
    font.setPixelSize(pixels);
    if (family == QLatin1String("radio")) // the radio buttons' own font, unsmoothed
        font = qm::RadioFont();

    const QString text = QString::fromUtf8(argv[1]);
    const QFontMetrics metrics(font);
    QImage picture(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    picture.fill(QColor(QString::fromUtf8(argv[2])));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(given ? QColor(QString::fromUtf8(argv[6])) : QColor(Qt::black));
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    return picture.save(QString::fromUtf8(argv[3])) ? 0 : 1;
}
