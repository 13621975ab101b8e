// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: the least a Qt program does to show one borderless 800 x 600
// window with a picture and one line of Chinese in the window's Song face, drawn the same way
// as the window draws it. It runs until it is ended.
#include "Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qm::InstallFontSubstitutions();
    QLabel window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(800, 600);
    window.setScaledContents(true);
    window.setPixmap(
        QPixmap(QCoreApplication::applicationDirPath() + QStringLiteral("/pic/background.jpg")));
    QLabel line(QStringLiteral("第1页 如何在程序中读取注册表中的键值"), &window);
    line.setFont(qm::PaneFont());
    line.move(10, 90);
    window.show();
    return QApplication::exec();
}
