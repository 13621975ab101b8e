// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WatchedChild.h"

#include "ProcessMemory.h"
#include "ShapeRun.h"

#include <QElapsedTimer>
#include <QProcess>

namespace qmtest {
namespace {

constexpr int PollMilliseconds = 20;

void readLines(QProcess &child, WatchedRun &run, QElapsedTimer &sinceLine)
{
    while (child.canReadLine()) {
        const QString line = QString::fromUtf8(child.readLine()).chopped(1);
        sinceLine.restart();
        const auto after = [&](std::string_view prefix) {
            return line.mid(qsizetype(prefix.size()));
        };
        const auto starts = [&](std::string_view prefix) {
            return line.startsWith(QLatin1String(prefix.data(), qsizetype(prefix.size())));
        };
        if (starts(ShapeLine::Step))
            run.lastStep = after(ShapeLine::Step);
        else if (starts(ShapeLine::Fail))
            run.failures.append(after(ShapeLine::Fail));
        else if (starts(ShapeLine::PeakKb))
            run.peakBytes = after(ShapeLine::PeakKb).toULongLong() * 1024;
        else if (starts(ShapeLine::ShownMs))
            run.shownSeconds = after(ShapeLine::ShownMs).toDouble() / 1000.0;
        else if (starts(ShapeLine::FreezeMs))
            run.freezeSeconds = after(ShapeLine::FreezeMs).toDouble() / 1000.0;
        else if (starts(ShapeLine::Seen))
            run.seen = after(ShapeLine::Seen);
    }
}

void stop(QProcess &child, WatchedRun &run, WatchedRun::End why)
{
    run.end = why;
    child.kill();
    child.waitForFinished();
}

} // namespace

QString WatchedRun::describe() const
{
    QString text;
    switch (end) {
    case End::Exited:
        text = exitCode == 0 ? QStringLiteral("passed") : QStringLiteral("checks failed");
        break;
    case End::Crashed:
        text = QStringLiteral("crashed in step \"%1\"").arg(lastStep);
        break;
    case End::Hung:
        text = QStringLiteral("the window stopped answering for %1 s in step \"%2\"")
                   .arg(silenceSeconds)
                   .arg(lastStep);
        break;
    case End::OverMemory:
        text = QStringLiteral("stopped at %1 MB resident in step \"%2\"")
                   .arg(peakBytes >> 20)
                   .arg(lastStep);
        break;
    case End::NotStarted:
        text = QStringLiteral("did not start");
        break;
    }
    for (const QString &failure : failures)
        text += QStringLiteral("; ") + failure;
    if (end == End::Crashed && !errorOutput.isEmpty())
        text += QStringLiteral("; it wrote: ") + errorOutput.right(600);
    return text;
}

WatchedRun RunWatched(const QString &program, const QStringList &arguments,
                      const WatchLimits &limits)
{
    WatchedRun run;
    run.silenceSeconds = std::chrono::duration_cast<std::chrono::seconds>(limits.silence).count();
    QProcess child;
    child.setProgram(program);
    child.setArguments(arguments);
    QElapsedTimer clock;
    clock.start();
    child.start();
    if (!child.waitForStarted())
        return run;
    const std::string pid = std::to_string(child.processId());
    QElapsedTimer sinceLine;
    sinceLine.start();
    std::size_t seenPeak = 0;
    while (child.state() == QProcess::Running) {
        child.waitForReadyRead(PollMilliseconds);
        readLines(child, run, sinceLine);
        seenPeak = std::max(seenPeak, PeakResidentBytes(pid));
        if (ResidentBytes(pid) > limits.residentCapBytes) {
            stop(child, run, WatchedRun::End::OverMemory);
            break;
        }
        if (sinceLine.hasExpired(limits.silence.count())) {
            stop(child, run, WatchedRun::End::Hung);
            break;
        }
    }
    child.waitForFinished();
    readLines(child, run, sinceLine);
    run.seconds = double(clock.elapsed()) / 1000.0;
    run.errorOutput = QString::fromLocal8Bit(child.readAllStandardError());
    if (run.peakBytes == 0)
        run.peakBytes = seenPeak;
    if (run.end == WatchedRun::End::NotStarted) {
        const bool exited = child.exitStatus() == QProcess::NormalExit;
        run.end = exited ? WatchedRun::End::Exited : WatchedRun::End::Crashed;
        run.exitCode = exited ? child.exitCode() : -1;
    }
    return run;
}

} // namespace qmtest
