// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Environment.h"

#include "DataRoot.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace qm {

Environment Environment::System()
{
    Environment env;
    env.dataRoot = [] { return DeriveDataRoot(); };
    env.primaryScreen = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry() : QRect();
    };
    env.desktop = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->virtualGeometry() : QRect();
    };
    // Leaves the loop without asking the windows whether they may close.
    env.quit = [] { QCoreApplication::exit(0); };
    return env;
}

} // namespace qm
