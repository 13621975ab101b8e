// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every built-in picture and the sample collection's background into the repository
// given as the only argument. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen quillmoor_pictures <repository root>

#include "Fonts.h"
#include "PictureSet.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    const QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillmoor_pictures <repository root>\n");
        return 2;
    }
    try {
        qm::pictures::RequireFonts();
        for (const qm::pictures::PictureFile &picture : qm::pictures::AllPictures())
            qm::pictures::Save(picture, QString::fromLocal8Bit(argv[1]));
        qm::pictures::SaveScalableIcon(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "quillmoor_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
