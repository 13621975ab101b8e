// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegWriter.h"

#include <cstdlib>
#include <stdexcept>

namespace qmtest {
namespace {

constexpr int Components = 3;
constexpr int AcCoefficients = 63;
constexpr int CoarsestBit = 10; // the largest successive-approximation shift for 8-bit samples

jpeg_scan_info acScan(int component, int coefficient, int ah, int al)
{
    jpeg_scan_info scan{};
    scan.comps_in_scan = 1;
    scan.component_index[0] = component;
    scan.Ss = coefficient;
    scan.Se = coefficient;
    scan.Ah = ah;
    scan.Al = al;
    return scan;
}

} // namespace

std::string Compress(const RawPicture &picture, int quality)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(picture.width);
    info.image_height = JDIMENSION(picture.height);
    info.input_components = picture.components;
    info.in_color_space = picture.given;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, picture.stored);
    info.write_Adobe_marker = picture.adobeMarker ? TRUE : FALSE;
    jpeg_set_quality(&info, quality, TRUE);
    info.arith_code = picture.arithmetic ? TRUE : FALSE;
    if (!picture.scans.empty()) {
        info.scan_info = picture.scans.data();
        info.num_scans = int(picture.scans.size());
    } else if (picture.progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = std::size_t(picture.width) * std::size_t(picture.components);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row[] = {
            const_cast<JSAMPLE *>(picture.samples.data() + stride * info.next_scanline)};
        jpeg_write_scanlines(&info, row, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char *>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

std::string EncodeJpeg(const qm::RgbImage &image, int quality, bool progressive)
{
    // libjpeg would end the process on a size it cannot write.
    constexpr int MaxEncodedSide = 65500;
    if (image.layout != qm::JpegPixels::Rgb || image.width <= 0 || image.height <= 0 ||
        image.width > MaxEncodedSide || image.height > MaxEncodedSide ||
        image.pixels.size() < std::size_t(image.width) * std::size_t(image.height) * 3)
        return {};
    RawPicture picture;
    picture.width = image.width;
    picture.height = image.height;
    picture.samples = image.pixels;
    picture.progressive = progressive;
    return Compress(picture, quality);
}

std::vector<jpeg_scan_info> LongScanScript(int count)
{
    const int bands = Components * AcCoefficients;
    if (count < 1 + bands || count > 1 + bands * (CoarsestBit + 1))
        throw std::invalid_argument("no such scan script");
    jpeg_scan_info dc{};
    dc.comps_in_scan = Components;
    for (int c = 0; c < Components; ++c)
        dc.component_index[c] = c;
    std::vector<jpeg_scan_info> scans{dc};
    for (int c = 0; c < Components; ++c)
        for (int k = 1; k <= AcCoefficients; ++k)
            scans.push_back(acScan(c, k, 0, CoarsestBit));
    for (int bit = CoarsestBit; bit > 0; --bit)
        for (int c = 0; c < Components; ++c)
            for (int k = 1; k <= AcCoefficients; ++k)
                if (int(scans.size()) < count)
                    scans.push_back(acScan(c, k, bit, bit - 1));
    return scans;
}

} // namespace qmtest
