// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibilityBridge.h"

#include <cstdlib>

namespace qm {

void KeepAccessibilityBridgeOn()
{
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 0);
}

} // namespace qm
