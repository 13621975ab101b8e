// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ArithmeticCmykJpeg.h"

#include "JpegWriter.h"

#include <stdexcept>

namespace qmtest {
namespace {

constexpr int Components = 4;

// The AC scans component by component, each a successive-approximation step of the whole
// band: the first at the lowest bit kept, then one refinement a bit.
std::vector<jpeg_scan_info> scanScript(int acScans)
{
    jpeg_scan_info dc{};
    dc.comps_in_scan = Components;
    for (int c = 0; c < Components; ++c)
        dc.component_index[c] = c;
    std::vector<jpeg_scan_info> scans{dc};
    for (int c = 0; c < Components; ++c) {
        const int own = acScans / Components + (c < acScans % Components ? 1 : 0);
        for (int i = 0; i < own; ++i) {
            jpeg_scan_info ac{};
            ac.comps_in_scan = 1;
            ac.component_index[0] = c;
            ac.Ss = 1;
            ac.Se = 63;
            ac.Ah = i == 0 ? 0 : own - i;
            ac.Al = own - 1 - i;
            scans.push_back(ac);
        }
    }
    return scans;
}

} // namespace

std::string ArithmeticCmykJpeg(int side, int acScans)
{
    if (side <= 0 || acScans < Components || acScans > 13 * Components)
        throw std::invalid_argument("no such picture");
    RawPicture picture{side, side, Components,          JCS_CMYK, JCS_CMYK,
                       true, {},   scanScript(acScans), true};
    picture.samples.assign(std::size_t(side) * std::size_t(side) * Components, 0);
    return Compress(picture);
}

} // namespace qmtest
