#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A decoded picture: rows of 8-bit R, G, B, top row first.
struct RgbImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Pictures with a side above this are refused rather than decoded.
inline constexpr int MaxJpegSide = 8000;

// Decodes a whole JPEG picture. Gives nothing for anything that is not a complete, sound
// JPEG: a bad header, damaged or missing image data (libjpeg's warnings count as damage),
// a side over MaxJpegSide, or an absurd number of progressive scans.
std::optional<RgbImage> DecodeJpeg(std::string_view bytes);

// Encodes a picture; `progressive` writes the scans of a progressive JPEG. Gives an empty
// string for a picture without pixels or too large for the format.
std::string EncodeJpeg(const RgbImage &image, int quality, bool progressive);

} // namespace qm
