// Draws a text as the program's menus, boxes and hints should draw its Chinese: in the
// window's Song mapping at the size of the toolkit's own text, black on a given background.
// Usage: glyph_sample TEXT BACKGROUND OUT.png

#include "Fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: glyph_sample TEXT BACKGROUND OUT.png\n", stderr);
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const int pixels = QFontInfo(QApplication::font()).pixelSize();
    qm::InstallFontSubstitutions();
    QFont song(QStringLiteral("宋体"));
    song.setPixelSize(pixels);

    const QString text = QString::fromUtf8(argv[1]);
    const QFontMetrics metrics(song);
    QImage picture(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    picture.fill(QColor(QString::fromUtf8(argv[2])));
    QPainter painter(&picture);
    painter.setFont(song);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    return picture.save(QString::fromUtf8(argv[3])) ? 0 : 1;
}
