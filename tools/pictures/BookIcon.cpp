// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookIcon.h"

#include "IndexedColours.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgGenerator>
#include <stdexcept>
#include <vector>

namespace qm::pictures {
namespace {

struct Cover
{
    QRgb light, dark;
};

const QRgb Outline = qRgb(28, 24, 36);
const QRgb Band = qRgb(250, 232, 160);
const QRgb Shelf = qRgb(150, 96, 44);
const QRgb ShelfDark = qRgb(88, 54, 24);
const Cover Red{qRgb(214, 48, 44), qRgb(132, 24, 28)};
const Cover Blue{qRgb(52, 96, 204), qRgb(28, 52, 128)};
const Cover Green{qRgb(48, 160, 72), qRgb(24, 96, 44)};
const Cover Ochre{qRgb(232, 176, 40), qRgb(160, 112, 20)};
const Cover Purple{qRgb(140, 72, 176), qRgb(84, 40, 112)};

const QList<QRgb> BookPalette{qRgba(0, 0, 0, 0), Outline,      Band,       Shelf,
                              ShelfDark,         Red.light,    Red.dark,   Blue.light,
                              Blue.dark,         Green.light,  Green.dark, Ochre.light,
                              Ochre.dark,        Purple.light, Purple.dark};

// A book's spine: its left edge, its width and its top, outline included; every book stands
// on the shelf.
struct Book
{
    int left, width, top;
    Cover cover;
};

struct Row
{
    std::vector<Book> books;
    int shelfTop;  // the first row of the shelf
    int bandInset; // rows between a spine's top or bottom and its band
    bool outlined; // at 16 pixels an outline would leave little but black
};

Row rowFor(int size)
{
    switch (size) {
    case 16:
        return {{{1, 3, 4, Red},
                 {4, 3, 1, Blue},
                 {7, 3, 5, Green},
                 {10, 3, 2, Ochre},
                 {13, 3, 6, Purple}},
                13,
                2,
                false};
    case 32:
        return {{{2, 6, 7, Red},
                 {7, 7, 3, Blue},
                 {13, 5, 9, Green},
                 {17, 7, 5, Ochre},
                 {23, 6, 10, Purple}},
                27,
                3,
                true};
    case 48:
        return {{{3, 9, 10, Red},
                 {11, 10, 4, Blue},
                 {20, 8, 13, Green},
                 {27, 10, 7, Ochre},
                 {36, 9, 15, Purple}},
                41,
                5,
                true};
    default:
        throw std::invalid_argument("the book icon is designed in 16, 32 and 48 pixels");
    }
}

void drawFlatBook(QPainter &painter, const Book &book, const Row &row)
{
    const QRect spine(book.left, book.top, book.width, row.shelfTop - book.top);
    painter.fillRect(spine, QColor(row.outlined ? Outline : book.cover.dark));
    const QRect inside = spine.adjusted(row.outlined ? 1 : 0, 1, row.outlined ? -1 : 0, 0);
    painter.fillRect(inside, QColor(book.cover.dark));
    painter.fillRect(inside.adjusted(0, 0, -1, 0), QColor(book.cover.light));
    for (const int y : {inside.top() + row.bandInset - 1, inside.bottom() - row.bandInset + 1})
        painter.fillRect(QRect(inside.left(), y, inside.width() - 1, 1), QColor(Band));
}

void drawSmoothBook(QPainter &painter, const Book &book, const Row &row)
{
    const QRectF spine(book.left, book.top, book.width, row.shelfTop - book.top);
    QLinearGradient round(spine.left(), 0, spine.right(), 0); // a rounded spine catches light
    round.setColorAt(0, QColor(book.cover.dark));
    round.setColorAt(0.35, QColor(book.cover.light).lighter(115));
    round.setColorAt(1, QColor(book.cover.dark));
    painter.setPen(QPen(QColor(Outline), 1));
    painter.setBrush(round);
    painter.drawRoundedRect(spine.adjusted(0.5, 0.5, -0.5, 0.5), 1.5, 1.5);
    for (const qreal y : {spine.top() + row.bandInset, spine.bottom() - row.bandInset - 2})
        painter.fillRect(QRectF(spine.left() + 1.5, y, spine.width() - 3, 2), QColor(Band));
}

// Larger sizes, and the scalable drawing, are the 48 pixel design scaled.
constexpr int SmoothDesign = 48;

void drawShelf(QPainter &painter, int size, const Row &row)
{
    painter.fillRect(QRect(0, row.shelfTop, size, size - row.shelfTop), QColor(Shelf));
    painter.fillRect(QRect(0, size - 1, size, 1), QColor(ShelfDark));
    if (row.outlined)
        painter.fillRect(QRect(0, row.shelfTop, size, 1), QColor(Outline));
}

void drawSmoothIcon(QPainter &painter)
{
    const Row row = rowFor(SmoothDesign);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Book &book : row.books)
        drawSmoothBook(painter, book, row);
    drawShelf(painter, SmoothDesign, row);
}

} // namespace

QImage DrawBookIcon(int size)
{
    QImage drawing(size, size, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    if (size < SmoothDesign) {
        const Row row = rowFor(size);
        for (const Book &book : row.books)
            drawFlatBook(painter, book, row);
        drawShelf(painter, size, row);
        painter.end();
        return ToIndexed(drawing, BookPalette);
    }
    painter.scale(qreal(size) / SmoothDesign, qreal(size) / SmoothDesign);
    drawSmoothIcon(painter);
    painter.end();
    return drawing.convertToFormat(QImage::Format_ARGB32);
}

QByteArray DrawScalableBookIcon()
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize({SmoothDesign, SmoothDesign});
    generator.setViewBox(QRect(0, 0, SmoothDesign, SmoothDesign));
    generator.setTitle(QStringLiteral("Quillmoor"));
    generator.setDescription(QStringLiteral("Books standing on a shelf"));
    QPainter painter(&generator);
    drawSmoothIcon(painter);
    painter.end();
    return svg.data();
}

} // namespace qm::pictures
