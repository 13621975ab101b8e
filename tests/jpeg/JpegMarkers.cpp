// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegMarkers.h"

#include <stdexcept>

namespace qmtest {
namespace {

constexpr unsigned char Soi = 0xD8;
constexpr unsigned char Sos = 0xDA;

unsigned byteAt(std::string_view bytes, std::size_t i)
{
    if (i >= bytes.size())
        throw std::out_of_range("JPEG segment runs past the end");
    return static_cast<unsigned char>(bytes[i]);
}

unsigned lengthAt(std::string_view bytes, std::size_t i)
{
    return byteAt(bytes, i) << 8 | byteAt(bytes, i + 1);
}

// SOF0 to SOF15 less DHT (C4), JPG (C8) and DAC (CC), which share the range.
bool isFrameHeader(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

template <typename Match> std::optional<Segment> findSegment(std::string_view jpeg, Match match)
{
    if (jpeg.size() < 2 || byteAt(jpeg, 0) != 0xFF || byteAt(jpeg, 1) != Soi)
        return std::nullopt;
    std::size_t at = 2;
    for (;;) {
        if (byteAt(jpeg, at) != 0xFF)
            throw std::runtime_error("JPEG segments out of step");
        const auto marker = static_cast<unsigned char>(byteAt(jpeg, at + 1));
        const Segment segment{at, marker, 2 + std::size_t(lengthAt(jpeg, at + 2))};
        if (match(marker))
            return segment;
        if (marker == Sos)
            return std::nullopt;
        at += segment.size;
    }
}

} // namespace

std::optional<Segment> FindSegment(std::string_view jpeg, unsigned char marker)
{
    return findSegment(jpeg, [marker](unsigned char m) { return m == marker; });
}

std::optional<Segment> FindFrameHeader(std::string_view jpeg)
{
    return findSegment(jpeg, isFrameHeader);
}

std::size_t ScanDataOffset(std::string_view jpeg)
{
    const std::optional<Segment> scan = FindSegment(jpeg, Sos);
    if (!scan)
        throw std::runtime_error("no scan in the JPEG");
    return scan->offset + scan->size;
}

std::string WithFrameSize(std::string jpeg, unsigned width, unsigned height)
{
    const std::optional<Segment> frame = FindFrameHeader(jpeg);
    if (!frame)
        throw std::runtime_error("no frame header in the JPEG");
    // FF Cn, length (2), precision (1), then height and width, two bytes each, high first
    const std::size_t at = frame->offset + 5;
    jpeg[at] = char(height >> 8);
    jpeg[at + 1] = char(height & 0xFF);
    jpeg[at + 2] = char(width >> 8);
    jpeg[at + 3] = char(width & 0xFF);
    return jpeg;
}

std::string Without(std::string jpeg, const Segment &segment)
{
    return jpeg.erase(segment.offset, segment.size);
}

} // namespace qmtest
