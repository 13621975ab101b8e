// The least a Qt program does to show one borderless 800 x 600 window with a picture; it
// ends as soon as the picture has been painted once.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

// The resident-set high-water mark, for the benchmark script.
void reportPeakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            std::fprintf(stderr, "peak %s\n", line.mid(6).trimmed().constData());
}

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, [] {
                reportPeakMemory();
                QCoreApplication::quit();
            });
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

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
