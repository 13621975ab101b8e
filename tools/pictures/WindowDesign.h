// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Banner.h"

#include <QImage>

namespace qm::pictures {

struct DesignVariant
{
    BannerStyle banner;
};

// The program's own background, and the sample collection's: the same design with another
// banner and a "示例" seal, so that one sees at once which of the two is shown.
DesignVariant BuiltInDesign();
DesignVariant SampleDesign();

// The whole 800 x 600 window: banner, top bar, tab labels and the panels under the controls.
QImage DrawWindowDesign(const DesignVariant &variant);

} // namespace qm::pictures
