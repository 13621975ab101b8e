// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Reading and patching the marker segments of JPEG files that tests build or ship.
namespace qmtest {

// A marker segment: where its 0xFF byte lies, its marker byte and its total size (the two
// marker bytes, the length field and the content).
struct Segment
{
    std::size_t offset = 0;
    unsigned char marker = 0;
    std::size_t size = 0;
};

// The first segment with `marker`, walking the segments in order from the start-of-image
// marker up to the first scan's header. Nothing for a file that does not start like a JPEG.
std::optional<Segment> FindSegment(std::string_view jpeg, unsigned char marker);

// The frame header (SOF0 to SOF15), whichever kind it is.
std::optional<Segment> FindFrameHeader(std::string_view jpeg);

// Offset of the first byte of entropy-coded data: just after the first scan's header.
std::size_t ScanDataOffset(std::string_view jpeg);

// A copy whose frame header claims `width` x `height` pixels.
std::string WithFrameSize(std::string jpeg, unsigned width, unsigned height);

// A copy without the segment at `segment`.
std::string Without(std::string jpeg, const Segment &segment);

} // namespace qmtest
