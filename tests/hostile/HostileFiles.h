// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace qmtest {

// Contents of bad files, made at test time so that the big ones never reach the repository.
std::string Garbage(std::size_t size);
std::string Repeated(const std::string &piece, std::size_t times);
// `piece` repeated up to `size` bytes at most.
std::string RepeatedUpTo(const std::string &piece, std::size_t size);
// Forum page `number` of `topics` answered topics.
std::string ForumPageOfTopics(int number, std::size_t topics);
// Forum page `number` holding one topic, 301 answered by 302, titled `title`.
std::string ForumPageTitled(int number, const std::string &title);
std::string CategoryIndexOf(int records);
std::string DeepRtf(int depth);
// A small sound JPEG whose header claims another size.
std::string JpegClaiming(int width, int height);
// A rich text document of `count` pictures, each in its own paragraph; `picture` holds the
// picture's keywords and data.
std::string RtfOfPictures(const std::string &picture, int count);
// A picture group of a 1 x 1 PNG shown `heightPixels` tall.
std::string TallPngPicture(int heightPixels);
// A picture group of JPEG bytes, in hexadecimal digits.
std::string JpegPicture(const std::string &jpeg);

} // namespace qmtest
