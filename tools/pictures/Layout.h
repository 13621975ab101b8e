// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowFigures.h"

#include <QRect>

// The design's own parts, fitted between the controls of the window's figures.
namespace qm::pictures::layout {

inline constexpr QRect Banner{0, 0, 800, 45};
inline constexpr QRect Bar{0, 45, 800, 35};
inline constexpr QRect TitlesTab{5, 50, 100, 26};
inline constexpr QRect SourceTray{107, 52, 139, 25};
inline constexpr QRect DetailsTab{440, 50, 160, 27};
inline constexpr QRect UpperPanel{1, 79, 798, 168};
inline constexpr QRect AnswerTab{10, 249, 112, 27};
inline constexpr QRect LowerPanel{4, 270, 792, 328};

} // namespace qm::pictures::layout
