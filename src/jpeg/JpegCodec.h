// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// How decoded pixels are laid out.
enum class JpegPixels
{
    Rgb,   // 3 bytes a pixel: R, G, B
    Xrgb32 // one 32-bit word a pixel in the machine's byte order: 0xFFRRGGBB
};

// A decoded picture: rows of pixels, top row first, without padding.
struct RgbImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    JpegPixels layout = JpegPixels::Rgb;
};

inline constexpr int MaxJpegSide = 8000;

// What a picture may cost. Sides and pixels are checked in the header, before anything is
// decoded; the work is the sum over the scans of the 8 x 8 blocks each covers.
struct JpegLimits
{
    int side = MaxJpegSide;
    // The window's pictures are some twenty times smaller.
    std::int64_t pixels = 4096 * 4096;
    // The usual ten progressive scans of a colour picture of 4096 x 4096 come to at most
    // 3.7 million, a thousand single-component scans of an 800 x 600 one to 7.5 million.
    std::int64_t blockScans = 32'000'000;
    int scans = 1000;
};

// The work a decoding did, counted as the limits count it, whether it succeeded or not.
struct JpegWork
{
    std::int64_t blockScans = 0;
};

// Decodes a whole JPEG picture. Gives nothing for anything that is not a complete, sound
// JPEG: a bad header, damaged or missing image data (libjpeg's warnings count as damage),
// or a picture over any of the limits. `work`, when given, receives the work done.
std::optional<RgbImage> DecodeJpeg(std::string_view bytes, JpegPixels layout = JpegPixels::Rgb,
                                   const JpegLimits &limits = {}, JpegWork *work = nullptr);

struct JpegSize
{
    int width = 0;
    int height = 0;
};

// The picture's size as its frame header gives it, read without decoding anything; nothing
// when the header cannot be read.
std::optional<JpegSize> ReadJpegSize(std::string_view bytes);

} // namespace qm
