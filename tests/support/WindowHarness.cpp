// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowHarness.h"

#include <QAbstractItemView>
#include <QTest>

namespace qmtest {

WindowHarness::WindowHarness(const qm::Bytes &dataRoot, QRect screen)
{
    qm::Environment env;
    env.dataRoot = [dataRoot] { return dataRoot; };
    env.primaryScreen = [screen] { return screen; };
    env.desktop = [screen] { return screen; };
    env.quit = [this] { ++quitCalls; };
    env.messages = &messages;
    window = std::make_unique<TfrmMain>(*global, env);
}

QStringList WindowHarness::rowTitles() const
{
    QStringList titles;
    for (int row = 0; row < window->ListView1->rowCount(); ++row)
        titles.append(window->ListView1->rowTitle(row));
    return titles;
}

void WindowHarness::clickRow(int row)
{
    qm::TopicList *list = window->ListView1;
    list->scrollTo(list->model()->index(row, 1));
    const QRect cell = list->rowRect(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

void WindowHarness::choose(int entry)
{
    // Opens the list and picks the entry in it, as a user would.
    qm::PageComboBox *combo = window->comPage;
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    view->setCurrentIndex(combo->model()->index(entry, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

void WindowHarness::clickRadio(qm::SourceRadioButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

} // namespace qmtest
