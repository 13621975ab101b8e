// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RtfGroupState.h"
#include "RtfKeywords.h"
#include "RtfToken.h"

// How formatting words change the state of their group. Parameters are clamped to what
// a page can hold, so absurd values change nothing beyond sense.
namespace qm {

// \f is not among them: its meaning depends on the destination.
void ApplyCharacterWord(Keyword keyword, const RtfToken &word, CharacterState &state);
void ApplyParagraphWord(Keyword keyword, const RtfToken &word, ParagraphState &state);

} // namespace qm
