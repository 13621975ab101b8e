// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstddef>

namespace qmtest {

struct WatchLimits
{
    // The child counts as hung when it writes no line for this long.
    std::chrono::milliseconds silence{30000};
    // The child is stopped as soon as its resident memory passes this.
    std::size_t residentCapBytes = std::size_t(3) << 30;
};

// How a watched child ended, with what it said on the way.
struct WatchedRun
{
    enum class End
    {
        Exited,
        Crashed,
        Hung,
        OverMemory,
        NotStarted
    };
    End end = End::NotStarted;
    int exitCode = -1;
    QString lastStep;
    QStringList failures;
    std::size_t peakBytes = 0; // the child's own figure, else the last one seen from outside
    long long silenceSeconds = 0;
    double seconds = 0;
    // From the window's start to the action's result drawn, and the longest time in there
    // that the window did not answer; 0 when the child did not get that far.
    double shownSeconds = 0;
    double freezeSeconds = 0;
    QString seen;
    QString errorOutput;

    bool passed() const { return end == End::Exited && exitCode == 0; }
    // One paragraph for a test failure.
    QString describe() const;
};

// Runs `program` with `arguments`, reading the lines of its standard output as they come
// (see ShapeLine), and stops it when it falls silent or takes too much memory.
WatchedRun RunWatched(const QString &program, const QStringList &arguments,
                      const WatchLimits &limits);

} // namespace qmtest
