// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bundled sample collection, walked through the window: every page and category,
// every row clicked, and never an error box.
#include "CollectionLayout.h"
#include "Fonts.h"
#include "TextCodec.h"
#include "WindowHarness.h"

#include <QTest>

using namespace qmtest;

namespace {

// Clicks every row of the list; each shows text in both panes.
int clickEveryRow(WindowHarness &h)
{
    TfrmMain &w = *h.window;
    const QString where = w.comPage->currentText();
    for (int row = 0; row < w.ListView1->rowCount(); ++row) {
        w.RichEdit1->clear();
        w.RichEdit2->clear();
        h.clickRow(row);
        if (w.ListView1->selectedRow() != row || w.RichEdit1->toPlainText().isEmpty() ||
            w.RichEdit2->toPlainText().isEmpty()) {
            qWarning("%s, row %d shows nothing", qPrintable(where), row);
            return -1;
        }
    }
    return w.ListView1->rowCount();
}

} // namespace

class SampleWalkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qm::InstallFontSubstitutions(); }

    void everyPageEveryCategoryEveryRow()
    {
        // The collection the build writes beside the program.
        WindowHarness h(QUILLMOOR_SAMPLE_ROOT);
        TfrmMain &w = *h.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.comPage->currentText(), QStringLiteral("第1页"));

        int clicked = 0;
        for (int page = 0; page < qm::layout::ForumPageCount; ++page) {
            if (page > 0)
                h.choose(page);
            QVERIFY2(w.ListView1->rowCount() >= 8, qPrintable(w.comPage->currentText()));
            const int rows = clickEveryRow(h);
            QVERIFY(rows > 0);
            clicked += rows;
        }

        h.clickRadio(w.optHome);
        QCOMPARE(w.comPage->currentText(), QStringLiteral("ActiveX技术"));
        for (int category = 0; category < decltype(qm::Global::Categories)::Capacity; ++category) {
            if (category > 0)
                h.choose(category);
            QVERIFY2(w.ListView1->rowCount() >= 4, qPrintable(w.comPage->currentText()));
            const int rows = clickEveryRow(h);
            QVERIFY(rows > 0);
            clicked += rows;
        }
        QCOMPARE(h.messages.shown, QStringList());
        qInfo("%d rows clicked", clicked);
    }
};

QTEST_MAIN(SampleWalkTest)
#include "SampleWalkTest.moc"
