#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>

// Ends a start-up probe as soon as the watched widget has been painted once, and reports the
// process's resident-set high-water mark for the benchmark script.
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

private:
    static void reportPeakMemory()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                std::fprintf(stderr, "peak %s\n", line.mid(6).trimmed().constData());
    }
};
