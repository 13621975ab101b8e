// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FlatFrame.h"

class QEvent;
class QFrame;
class QWidget;

// The look the list, the panes and the drop-down share: the design's flat frame in place of
// the toolkit's border, and lavender behind the text of the list and the panes.
namespace qm::FlatLook {

// Lavender base, text in the window-text colour, and room for `frame` where the toolkit's
// border would be.
void Apply(QFrame &control, const FlatFrame &frame);

// Paints `frame` over the whole control after a paint event, so it covers whatever the
// toolkit drew at the edges. Call it after the control has handled `event`.
void PaintOver(QWidget &control, const QEvent &event, const FlatFrame &frame);

} // namespace qm::FlatLook
