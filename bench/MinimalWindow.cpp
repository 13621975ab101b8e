// The least a Qt program does to show one borderless 800 x 600 window with a picture; it
// ends as soon as the picture has been painted once.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(800, 600);
    window.setScaledContents(true);
    window.setPixmap(
        QPixmap(QCoreApplication::applicationDirPath() + QStringLiteral("/pic/background.jpg")));
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
