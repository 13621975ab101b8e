// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace qm::pictures {

// The message boxes' icons, drawn at 32 pixels and at 64 for twice the density: a red disc
// with a white cross (error), a yellow triangle with an exclamation mark (warning), and
// white discs with a blue letter (information, question).
enum class BoxIcon
{
    Error,
    Warning,
    Information,
    Question
};
inline constexpr BoxIcon BoxIcons[] = {BoxIcon::Error, BoxIcon::Warning, BoxIcon::Information,
                                       BoxIcon::Question};
inline constexpr int BoxIconSize = 32;

QString BoxIconName(BoxIcon icon); // as the file names have it: "error", "warning", ...
QImage DrawBoxIcon(BoxIcon icon, int size);

} // namespace qm::pictures
