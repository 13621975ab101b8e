// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FlatFrame.h"

class QFrame;

// The look the list and the panes share: the design's flat frame in place of the classic
// sunken border, and lavender behind the text.
namespace qm::FlatLook {

// Lavender base, text in the window-text colour, and `frame` around the control.
void Apply(QFrame &control, const FlatFrame &frame);

} // namespace qm::FlatLook
