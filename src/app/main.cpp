// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ApplicationTitle.h"
#include "ClassicStyle.h"
#include "DescriptorLimit.h"
#include "DisplayPlatform.h"
#include "Fonts.h"
#include "Pictures.h"
#include "UntMain.h"

#include <QApplication>
#include <QThreadPool>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char *argv[])
{
    if (!qm::DisplayNamed()) {
        std::fputs("Quillmoor needs a graphical display; on a machine without one, run it as "
                   "\"xvfb-run quillmoor\".\n",
                   stderr);
        return 1;
    }
    const long descriptors = qm::RaiseDescriptorLimit();
    if (descriptors < qm::MinimumDescriptors) {
        std::fprintf(stderr,
                     "Quillmoor needs at least %ld open files but may open only %ld; raise the "
                     "limit (ulimit -n %ld) and start it again.\n",
                     qm::MinimumDescriptors, descriptors, qm::MinimumDescriptors);
        return 1;
    }
    // Reading the system's font configuration takes about as long as connecting to the
    // display: it runs on another core meanwhile, and the fonts are set up once it is read.
    std::thread fontConfiguration([] { FcInit(); });
    qm::ChooseDisplayPlatform();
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
    qm::ClassicStyle::Install(); // before the fonts: a new style resets the controls' fonts
    qm::InstallFontSubstitutions();

    TfrmMain window(qm::ProcessGlobal(), qm::Environment::System());
    window.show();
    return QApplication::exec();
}
