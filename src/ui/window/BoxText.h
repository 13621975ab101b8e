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

// A box's text with a place to break after each folder separator and after every 40
// characters without a space, never inside a character: a path has no spaces to wrap at,
// and a long one would run past the edge of the screen. The places are zero-width spaces.
QString BreakableBoxText(const QString &text);

} // namespace qm
