// The program's own start-up, ended as soon as its window has been painted once.
#include "ApplicationTitle.h"
#include "Fonts.h"
#include "Pictures.h"
#include "UntMain.h"

#include <QApplication>
#include <QFile>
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

// Quits after the first paint of the watched widget.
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
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationDisplayName(qm::ApplicationTitle());
    QApplication::setWindowIcon(qm::BuiltIn::ApplicationIcon());
    qm::InstallFontSubstitutions();
    TfrmMain window(qm::ProcessGlobal(), qm::Environment::System());
    FirstPaint probe;
    window.imgBackground->installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
