#pragma once

#include <QRect>

// Where the window's controls lie, in window pixels; the background is drawn around them.
namespace qm::pictures::layout {

inline constexpr QRect Window{0, 0, 800, 600};
inline constexpr QRect Bevel1{1, 47, 432, 30};
inline constexpr QRect Bevel2{434, 47, 362, 31};
inline constexpr QRect OptHome{112, 56, 57, 17};
inline constexpr QRect OptHK{184, 56, 57, 17};
inline constexpr QRect ComPage{311, 54, 121, 20};
inline constexpr QRect Exit{759, 48, 32, 32};
inline constexpr QRect TopicList{5, 83, 428, 161};
inline constexpr QRect QuestionPane{434, 83, 361, 161};
inline constexpr QRect AnswerPane{10, 275, 780, 318};

// The design's own parts, fitted between the controls above.
inline constexpr QRect Banner{0, 0, 800, 45};
inline constexpr QRect Bar{0, 45, 800, 35};
inline constexpr QRect TitlesTab{5, 50, 100, 26};
inline constexpr QRect SourceTray{107, 52, 139, 25};
inline constexpr QRect DetailsTab{440, 50, 160, 27};
inline constexpr QRect UpperPanel{1, 79, 798, 168};
inline constexpr QRect AnswerTab{10, 249, 112, 27};
inline constexpr QRect LowerPanel{4, 270, 792, 328};

} // namespace qm::pictures::layout
