// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

namespace qm {

// A message box shows at most this many characters: a screen's worth.
inline constexpr qsizetype MaxBoxCharacters = 1000;

// The text as a box shows it: a longer one keeps its start and its end, where a path's file
// name is, with an ellipsis between, never splitting a character.
QString BoxText(const QString &text);

} // namespace qm
