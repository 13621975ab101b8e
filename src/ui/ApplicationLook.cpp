// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ApplicationLook.h"

#include "ClassicStyle.h"
#include "Fonts.h"

namespace qm {

void InstallApplicationLook()
{
    ClassicStyle::Install();
    InstallFontSubstitutions();
}

} // namespace qm
