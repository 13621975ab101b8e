// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibilityBridge.h"
#include "ApplicationTitle.h"
#include "ClassicStyle.h"
#include "DescriptorLimit.h"
#include "DisplayPlatform.h"
#include "Pictures.h"
#include "SessionBus.h"
#include "StartRefusal.h"
#include "UntMain.h"

#include <QApplication>
#include <QThreadPool>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char *argv[])
{
    const long descriptors = qm::RaiseDescriptorLimit();
    qm::ChooseDisplayPlatform();
    if (const auto refusal = qm::StartRefusal(descriptors)) {
        std::fputs(refusal->c_str(), stderr);
        return 1;
    }
    // Reading the system's font configuration takes about as long as connecting to the
    // display: it runs on another core meanwhile, and the fonts are set up once it is read.
    std::thread fontConfiguration([] { FcInit(); });
    if (qm::KeepToTheUsersSessionBus())
        qm::KeepAccessibilityBridgeOn();
    // The program takes no command line: the toolkit sees the program name only.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QThreadPool *const pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(qm::PoolThreadsWithin(descriptors, pool->maxThreadCount()));
    QApplication::setApplicationName(QStringLiteral("quillmoor"));
    QApplication::setApplicationDisplayName(qm::ApplicationTitle());
    QApplication::setDesktopFileName(QStringLiteral("quillmoor"));
    QApplication::setWindowIcon(qm::BuiltIn::ApplicationIcon());
    fontConfiguration.join();
    qm::ClassicStyle::Install();

    TfrmMain window(qm::ProcessGlobal(), qm::Environment::System());
    window.show();
    return QApplication::exec();
}
