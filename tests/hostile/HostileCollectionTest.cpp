// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A collection with every bad shape, driven through the window, each shape in a child
// process of its own: no crash, no hang, bounded memory, the message each failure must show
// (or none), and a window that keeps working afterwards.
#include "DeviceNode.h"
#include "ShapeChild.h"
#include "Unprivileged.h"

#include <QApplication>
#include <QTest>
#include <unistd.h>

using namespace qmtest;

class HostileCollectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(geteuid() != 0, "file permissions must apply"); }

    void everyBadShape_data()
    {
        QTest::addColumn<int>("shape");
        for (std::size_t i = 0; i < Shapes().size(); ++i)
            QTest::newRow(Shapes()[i].name) << int(i);
    }

    void everyBadShape()
    {
        QFETCH(int, shape);
        const Shape &s = Shapes()[std::size_t(shape)];
        QString failure;
        try {
            failure = RowFailure(RunShapeInChild(s), s);
        } catch (const ShapeUnavailable &why) {
            QSKIP(why.what());
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

int main(int argc, char *argv[])
{
    MakeDeviceNode();
    BecomeUnprivileged();
    if (const auto code = RunShapeChildIfAsked(argc, argv))
        return *code;
    QApplication app(argc, argv);
    HostileCollectionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HostileCollectionTest.moc"
