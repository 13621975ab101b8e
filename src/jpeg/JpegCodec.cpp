// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegCodec.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>

namespace qm {
namespace {

// A progressive picture holds its coefficients, 2 bytes a sample, for up to four
// components; room for that at the pixel limit and no more.
long workingMemory(const JpegLimits &limits)
{
    return long(limits.pixels) * 4 * 2 + (16L << 20);
}

// libjpeg reports errors through a function that must not return; it jumps back to
// the decode call, which then gives up.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// A warning means corrupt data that libjpeg would paper over; treat it as an error.
void onMessage(j_common_ptr info, int level)
{
    if (level < 0)
        onError(info);
}

// libjpeg calls this before each piece of input it decodes; each new scan adds the blocks it
// covers to the work done so far, which stops the decoding once it passes the limit.
struct WorkMonitor
{
    jpeg_progress_mgr base;
    const JpegLimits *limits = nullptr;
    int scan = 0; // the last scan counted
    std::int64_t blockScans = 0;
};

std::int64_t blocksInScan(const jpeg_decompress_struct &info)
{
    std::int64_t blocks = 0;
    for (int i = 0; i < info.comps_in_scan; ++i)
        blocks += std::int64_t(info.cur_comp_info[i]->width_in_blocks) *
                  info.cur_comp_info[i]->height_in_blocks;
    return blocks;
}

void onProgress(j_common_ptr info)
{
    const auto *d = reinterpret_cast<j_decompress_ptr>(info);
    auto *work = reinterpret_cast<WorkMonitor *>(info->progress);
    if (d->input_scan_number == work->scan)
        return;
    work->scan = d->input_scan_number;
    work->blockScans += blocksInScan(*d);
    if (d->input_scan_number > work->limits->scans || work->blockScans > work->limits->blockScans)
        onError(info);
}

// libjpeg-turbo decodes Huffman data on a fast path while at least 512 bytes per block of
// an MCU lie in the input buffer, and that path takes an invalid code for a zero without a
// warning. Handing the file out in smaller pieces keeps every scan on the checking path.
constexpr std::size_t InputPiece = 256;
constexpr JOCTET FakeEndOfImage[] = {0xFF, JPEG_EOI};

void startSource(j_decompress_ptr) {}
void endSource(j_decompress_ptr) {}
boolean fillInput(j_decompress_ptr info);
void skipInput(j_decompress_ptr info, long count);

// The input, handed to libjpeg in pieces.
struct PieceSource
{
    explicit PieceSource(std::string_view input) : bytes(input)
    {
        base.init_source = startSource;
        base.fill_input_buffer = fillInput;
        base.skip_input_data = skipInput;
        base.resync_to_restart = jpeg_resync_to_restart;
        base.term_source = endSource;
    }

    jpeg_source_mgr base{};
    std::string_view bytes;
    std::size_t next = 0; // first byte not yet handed out
};

PieceSource &pieceSource(j_decompress_ptr info)
{
    return *reinterpret_cast<PieceSource *>(info->src);
}

// Past the end, an end-of-image marker stands in, with libjpeg's warning for a cut file.
boolean fillInput(j_decompress_ptr info)
{
    PieceSource &source = pieceSource(info);
    if (source.next >= source.bytes.size()) {
        WARNMS(info, JWRN_JPEG_EOF);
        source.base.next_input_byte = FakeEndOfImage;
        source.base.bytes_in_buffer = sizeof FakeEndOfImage;
        return TRUE;
    }
    const std::size_t count = std::min(InputPiece, source.bytes.size() - source.next);
    source.base.next_input_byte =
        reinterpret_cast<const JOCTET *>(source.bytes.data()) + source.next;
    source.base.bytes_in_buffer = count;
    source.next += count;
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    if (count <= 0)
        return;
    PieceSource &source = pieceSource(info);
    const auto wanted = static_cast<std::size_t>(count);
    if (wanted <= source.base.bytes_in_buffer) {
        source.base.next_input_byte += wanted;
        source.base.bytes_in_buffer -= wanted;
        return;
    }
    const std::size_t beyond = wanted - source.base.bytes_in_buffer;
    source.base.bytes_in_buffer = 0;
    source.next += std::min(beyond, source.bytes.size() - source.next);
}

std::size_t bytesPerPixel(JpegPixels layout)
{
    return layout == JpegPixels::Rgb ? 3 : 4;
}

// libjpeg writes the padding byte of its four-byte layouts as 0xFF.
J_COLOR_SPACE outputSpace(JpegPixels layout)
{
    if (layout == JpegPixels::Rgb)
        return JCS_RGB;
    return std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
}

void cmykToRgb(const JSAMPLE *cmyk, std::uint8_t *out, JDIMENSION width, bool inverted,
               JpegPixels layout)
{
    const std::size_t step = bytesPerPixel(layout);
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, out += step) {
        const auto value = [&](int i) { return inverted ? cmyk[i] : 255 - cmyk[i]; };
        const int k = value(3);
        const auto channel = [&](int c) { return std::uint8_t(value(c) * k / 255); };
        if (layout == JpegPixels::Rgb) {
            for (int c = 0; c < 3; ++c)
                out[c] = channel(c);
            continue;
        }
        const std::uint32_t word = 0xFF000000u | std::uint32_t(channel(0)) << 16 |
                                   std::uint32_t(channel(1)) << 8 | channel(2);
        std::memcpy(out, &word, sizeof word);
    }
}

bool withinLimits(const jpeg_decompress_struct &info, const JpegLimits &limits)
{
    const auto side = JDIMENSION(limits.side);
    return info.image_width > 0 && info.image_height > 0 && info.image_width <= side &&
           info.image_height <= side &&
           std::int64_t(info.image_width) * info.image_height <= limits.pixels;
}

// Only plain C objects live in this frame, so the jump back leaves nothing undestroyed;
// `out` and `progress` are owned by the caller, `out` discarded there on failure.
bool decodeInto(jpeg_decompress_struct &info, ErrorManager &errors, std::string_view bytes,
                WorkMonitor &progress, std::vector<JSAMPLE> &row, RgbImage &out)
{
    if (setjmp(errors.jump))
        return false;
    const JpegLimits &limits = *progress.limits;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = workingMemory(limits);
    progress.base.progress_monitor = onProgress;
    info.progress = &progress.base;
    PieceSource source(bytes);
    info.src = &source.base;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (!withinLimits(info, limits))
        return false;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : outputSpace(out.layout);
    jpeg_start_decompress(&info);

    out.width = int(info.output_width);
    out.height = int(info.output_height);
    const std::size_t stride = std::size_t(out.width) * bytesPerPixel(out.layout);
    out.pixels.resize(stride * std::size_t(out.height));
    row.resize(std::size_t(info.output_width) * std::size_t(info.output_components));
    while (info.output_scanline < info.output_height) {
        std::uint8_t *target = out.pixels.data() + stride * info.output_scanline;
        JSAMPROW rows[] = {cmyk ? row.data() : target};
        jpeg_read_scanlines(&info, rows, 1);
        if (cmyk)
            cmykToRgb(row.data(), target, info.output_width, info.saw_Adobe_marker, out.layout);
    }
    jpeg_finish_decompress(&info);
    return true;
}

bool readSize(jpeg_decompress_struct &info, ErrorManager &errors, std::string_view bytes,
              JpegSize &size)
{
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&info);
    PieceSource source(bytes);
    info.src = &source.base;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    size = {int(info.image_width), int(info.image_height)};
    return true;
}

void attachErrors(jpeg_decompress_struct &info, ErrorManager &errors)
{
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
}

} // namespace

std::optional<JpegSize> ReadJpegSize(std::string_view bytes)
{
    if (bytes.empty())
        return std::nullopt;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    attachErrors(info, errors);
    JpegSize size;
    const bool ok = readSize(info, errors, bytes, size);
    jpeg_destroy_decompress(&info);
    if (!ok)
        return std::nullopt;
    return size;
}

std::optional<RgbImage> DecodeJpeg(std::string_view bytes, JpegPixels layout,
                                   const JpegLimits &limits, JpegWork *work)
{
    if (bytes.empty())
        return std::nullopt;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    attachErrors(info, errors);
    WorkMonitor progress{};
    progress.limits = &limits;
    std::vector<JSAMPLE> row;
    RgbImage image;
    image.layout = layout;
    const bool ok = decodeInto(info, errors, bytes, progress, row, image);
    jpeg_destroy_decompress(&info);
    if (work)
        work->blockScans = progress.blockScans;
    if (!ok)
        return std::nullopt;
    return image;
}

} // namespace qm
