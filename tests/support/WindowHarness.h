// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FixtureCollection.h"
#include "MessageSink.h"
#include "UntMain.h"

#include <QStringList>
#include <memory>
#include <new>

namespace qmtest {

// Message boxes as a list of lines, what each box shows: "error: <text>" or "plain: <text>".
class RecordingSink : public qm::MessageSink
{
public:
    QStringList take() { return std::exchange(shown, {}); }

    QStringList shown;
    // The next this many boxes run out of memory while they are built.
    int failing = 0;

protected:
    void error(const QString &text) override { record(QStringLiteral("error: ") + text); }
    void plain(const QString &text) override { record(QStringLiteral("plain: ") + text); }

private:
    void record(const QString &line)
    {
        if (failing > 0) {
            --failing;
            throw std::bad_alloc();
        }
        shown.append(line);
    }
};

// The window over a fixture collection, with its own tables, screen and message boxes.
struct WindowHarness
{
    static constexpr QRect DefaultScreen{0, 0, 1024, 768};

    explicit WindowHarness(const qm::Bytes &dataRoot, QRect screen = DefaultScreen);
    explicit WindowHarness(const FixtureCollection &collection, QRect screen = DefaultScreen)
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
