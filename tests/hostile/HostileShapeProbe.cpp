// Runs each bad shape (or those named on the command line) in a watched child and prints
// its time and peak memory as a Markdown table, the sound collection first as the baseline.
#include "ShapeChild.h"
#include "Unprivileged.h"

#include <QApplication>
#include <cstdio>

using namespace qmtest;

namespace {

QString outcome(const WatchedRun &run, const Shape &shape)
{
    if (!run.passed())
        return run.describe();
    if (run.peakBytes > shape.peakBytes)
        return QStringLiteral("over its memory bound");
    return QStringLiteral("passes");
}

} // namespace

int main(int argc, char *argv[])
{
    BecomeUnprivileged();
    if (const auto code = RunShapeChildIfAsked(argc, argv))
        return *code;
    QApplication app(argc, argv);
    const QStringList wanted = app.arguments().mid(1);
    std::puts("| shape | time (s) | peak memory (MB) | result |\n|---|---|---|---|");
    for (const Shape &shape : Shapes()) {
        if (!wanted.isEmpty() && !wanted.contains(QString::fromUtf8(shape.name)))
            continue;
        const WatchedRun run = RunShapeInChild(shape);
        std::printf("| %s | %.1f | %zu | %s |\n", shape.name, run.seconds, run.peakBytes >> 20,
                    qPrintable(outcome(run, shape).replace(u'|', u'/')));
        std::fflush(stdout);
    }
    return 0;
}
