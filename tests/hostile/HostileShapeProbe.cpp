// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs each bad shape (or those named on the command line) in a watched child and prints, as
// a Markdown table, how long the user waits and how much memory it takes, the sound
// collection first as the baseline.
#include "DeviceNode.h"
#include "ShapeChild.h"
#include "Unprivileged.h"

#include <QApplication>
#include <cstdio>

using namespace qmtest;

namespace {

// What the user sees, or why the row fails.
QString outcome(const WatchedRun &run, const Shape &shape)
{
    const QString failure = RowFailure(run, shape);
    return failure.isEmpty() ? run.seen : QStringLiteral("FAILS: ") + failure;
}

} // namespace

int main(int argc, char *argv[])
{
    MakeDeviceNode();
    BecomeUnprivileged();
    if (const auto code = RunShapeChildIfAsked(argc, argv))
        return *code;
    QApplication app(argc, argv);
    const QStringList wanted = app.arguments().mid(1);
    std::puts(
        "| shape | longest freeze (s) | start to shown (s) | peak memory (MB) | what the user "
        "sees |\n|---|---|---|---|---|");
    for (const Shape &shape : Shapes()) {
        if (!wanted.isEmpty() && !wanted.contains(QString::fromUtf8(shape.name)))
            continue;
        WatchedRun run;
        try {
            run = RunShapeInChild(shape);
        } catch (const ShapeUnavailable &why) {
            std::printf("| %s | | | | skipped: %s |\n", shape.name, why.what());
            continue;
        }
        std::printf("| %s | %.2f | %.2f | %zu | %s |\n", shape.name, run.freezeSeconds,
                    run.shownSeconds, run.peakBytes >> 20,
                    qPrintable(outcome(run, shape).replace(u'|', u'/')));
        std::fflush(stdout);
    }
    return 0;
}
