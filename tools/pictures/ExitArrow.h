// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace qm::pictures {

// The exit picture: a black arrow curving up and to the right, `size` pixels square, in
// 16 colours at most, transparent around the arrow.
QImage DrawExitArrow(int size);

} // namespace qm::pictures
