// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The window's fonts. The layout names the Chinese system fonts 宋体 and 隶书; on this
// system they are substitutions for installed CJK fonts.
namespace qm {

// Maps 宋体 and 隶书 (and their Latin names) to installed fonts that cover Chinese, makes 宋体
// the font of the application's own text (menus, boxes, hints) and the panes' font the
// application's font. The fonts below then name the installed font of 宋体 or 隶书.
void InstallFontSubstitutions();

QFont PaneFont();  // panes and list: 宋体, 13 px
QFont PopupFont(); // menus, boxes and hints: 宋体, 12 px, the classic system font
QFont ComboFont(); // drop-down list: 宋体, 12 px
QFont RadioFont(); // radio buttons: 隶书, 16 px, from the captions' own face
// The window manager's title bars draw in a font of their own, which no program can ask for:
// the desktop's title font as the platform tells it, in bold, stands in for it.
QFont TitleBarFont();

} // namespace qm
