// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FixtureCollection.h"
#include "MessageSink.h"
#include "UntMain.h"

#include <QStringList>
#include <memory>

namespace qmtest {

// Message boxes as a list of lines: "error: <text>" or "plain: <text>".
class RecordingSink : public qm::MessageSink
{
public:
    void showError(const QString &text) override { shown.append(QStringLiteral("error: ") + text); }
    void showPlain(const QString &text) override { shown.append(QStringLiteral("plain: ") + text); }
    QStringList take() { return std::exchange(shown, {}); }

    QStringList shown;
};

// The window over a fixture collection, with its own tables, screen and message boxes.
struct WindowHarness
{
    explicit WindowHarness(const qm::Bytes &dataRoot, QRect screen = QRect(0, 0, 1024, 768));
    explicit WindowHarness(const FixtureCollection &collection,
                           QRect screen = QRect(0, 0, 1024, 768))
        : WindowHarness(collection.dataRoot(), screen)
    {}

    QStringList rowTitles() const;
    // Selects a row the way the user does and clicks it.
    void clickRow(int row);
    // Chooses an entry of the drop-down list the way the user does.
    void choose(int entry);
    void clickRadio(qm::SourceRadioButton *button);

    RecordingSink messages;
    std::unique_ptr<qm::Global> global = std::make_unique<qm::Global>();
    int quitCalls = 0;
    std::unique_ptr<TfrmMain> window;
};

} // namespace qmtest
