// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// clang-format off
#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>
// clang-format on

#include "JpegCodec.h"

#include <string>
#include <vector>

// JPEG files for the tests, the benchmarks and the picture tool, written by libjpeg: the
// program itself only decodes them.
namespace qmtest {

// Encodes a picture of the Rgb layout; `progressive` writes the scans of a progressive JPEG.
// Gives an empty string for a picture without pixels or too large for the format.
std::string EncodeJpeg(const qm::RgbImage &image, int quality, bool progressive);

// Any kind of file: other colour spaces, other markers and scan scripts of any length.
struct RawPicture
{
    int width = 0;
    int height = 0;
    int components = 3;
    J_COLOR_SPACE given = JCS_RGB;    // what the samples are
    J_COLOR_SPACE stored = JCS_YCbCr; // what the file holds
    bool adobeMarker = false;
    std::vector<unsigned char> samples; // rows of `components` bytes a pixel, top row first
    std::vector<jpeg_scan_info> scans;  // empty: a single sequential scan
    bool arithmetic = false;            // arithmetic coding in place of Huffman codes
    bool progressive = false;           // libjpeg's own progressive script, where `scans` is empty
};

std::string Compress(const RawPicture &picture, int quality = 95);

// A progressive scan script of exactly `count` scans (190 to 2080) for three components:
// one DC scan, a first scan of each single AC coefficient of each component, then
// refinement scans a bit at a time until the count is reached.
std::vector<jpeg_scan_info> LongScanScript(int count);

} // namespace qmtest
