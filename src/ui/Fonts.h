#pragma once

#include <QFont>

// The window's fonts. The layout names the Chinese system fonts 宋体 and 隶书; on this
// system they are substitutions for installed CJK fonts.
namespace qm {

// Maps 宋体 and 隶书 (and their Latin names) to installed fonts that cover Chinese, and
// makes 宋体 the Chinese font of the application's own text (menus, boxes, hints).
void InstallFontSubstitutions();

QFont PaneFont();  // panes and list: 宋体, 13 px
QFont ComboFont(); // drop-down list: 宋体, 12 px
QFont RadioFont(); // radio buttons: 隶书, 16 px

} // namespace qm
