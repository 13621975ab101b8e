// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The captions the window's design draws on the tabs above the list and the two panes;
// assistive tools read them as the names of those controls.
namespace qm::TabCaptions {

inline const QString Titles = QStringLiteral(u"问题标题");  // above the topic list
inline const QString Details = QStringLiteral(u"问题详情"); // above the upper-right pane
inline const QString Answer = QStringLiteral(u"专家解答");  // above the lower pane

} // namespace qm::TabCaptions
