// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Palette.h"

#include <QRect>

// Where each control of the window lies, in window pixels at 96 dots per inch. The window
// places its controls here and the built-in background is drawn around these rectangles, so
// a control moved here moves in both.
namespace qm::figures {

inline constexpr QRect Window{0, 0, 800, 600};
inline constexpr QRect Background = Window;
inline constexpr QRect Bevel1{1, 47, 432, 30};   // around the source buttons and the page list
inline constexpr QRect Bevel2{434, 47, 362, 31}; // the right part of the top bar
inline constexpr QRect Exit{759, 48, 32, 32};
inline constexpr QRect QuestionPane{434, 83, 361, 161}; // RichEdit1
inline constexpr QRect AnswerPane{10, 275, 780, 318};   // RichEdit2
inline constexpr QRect PageList{311, 54, 121, 20};      // comPage
inline constexpr QRect CategorySource{112, 56, 57, 17}; // optHome
inline constexpr QRect ForumSource{184, 56, 57, 17};    // optHK
inline constexpr QRect TopicList{5, 83, 428, 161};      // ListView1

} // namespace qm::figures
