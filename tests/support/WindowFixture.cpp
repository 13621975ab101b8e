// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <QTest>

namespace qmtest {

bool WindowFixture::showActive()
{
    window->show();
    return QTest::qWaitForWindowActive(window.get());
}

} // namespace qmtest
