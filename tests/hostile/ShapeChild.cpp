// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShapeChild.h"

#include "ClassicStyle.h"
#include "ProcessMemory.h"
#include "ShapeRun.h"

#include <QApplication>
#include <cstring>
#include <exception>

namespace qmtest {
namespace {

constexpr const char *ShapeOption = "--shape";
// Far above any sound run, far below the machine: a runaway allocation fails in the child.
constexpr std::size_t ChildAddressSpace = std::size_t(6) << 30;

} // namespace

std::optional<int> RunShapeChildIfAsked(int argc, char *argv[])
{
    if (argc != 4 || std::strcmp(argv[1], ShapeOption) != 0)
        return std::nullopt;
    CapAddressSpace(ChildAddressSpace);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    qm::ClassicStyle::Install();
    const Shape *shape = FindShape(QString::fromUtf8(argv[2]));
    if (!shape)
        return 2;
    return RunShape(*shape, argv[3]);
}

WatchedRun RunShapeInChild(const Shape &shape)
{
    FixtureCollection collection;
    TempTree outside;
    try {
        WriteGoodCollection(collection);
        shape.damage({collection, outside});
    } catch (const ShapeUnavailable &) {
        throw;
    } catch (const std::exception &e) {
        WatchedRun failed;
        failed.failures.append(QStringLiteral("the shape could not be laid down: ") +
                               QString::fromLocal8Bit(e.what()));
        return failed;
    }
    return RunWatched(QCoreApplication::applicationFilePath(),
                      {QString::fromLatin1(ShapeOption), QString::fromUtf8(shape.name),
                       QString::fromStdString(collection.root().string())},
                      WatchLimits{});
}

QString RowFailure(const WatchedRun &run, const Shape &shape)
{
    if (!run.passed())
        return run.describe();
    if (run.peakBytes > shape.peakBytes)
        return QStringLiteral("peak memory %1 MB, bound %2 MB")
            .arg(run.peakBytes >> 20)
            .arg(shape.peakBytes >> 20);
    return {};
}

} // namespace qmtest
