// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <QString>

// The one way collection bytes become text on screen.
namespace qm {

// Code page 936 bytes as text; bytes that are not GBK show as U+FFFD, and so does a NUL,
// which would otherwise hide what follows it.
QString DisplayText(BytesView gbk);

// The same for a pane, where CR LF, LF alone and CR alone each end a line.
QString PaneText(BytesView gbk);

// A failure's message, which may hold a path (kept as GB18030, a superset of GBK).
QString MessageText(BytesView bytes);

} // namespace qm
