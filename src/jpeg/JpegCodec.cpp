#include "JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jerror.h>
#include <jpeglib.h>

namespace qm {
namespace {

constexpr int MaxScans = 1000;                        // more only burns time
constexpr long MaxWorkingMemory = 768L * 1024 * 1024; // bytes libjpeg may allocate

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

void onProgress(j_common_ptr info)
{
    const auto *d = reinterpret_cast<j_decompress_ptr>(info);
    if (d->input_scan_number > MaxScans)
        onError(info);
}

// libjpeg-turbo decodes Huffman data on a fast path while at least 512 bytes per block of
// an MCU lie in the input buffer, and that path takes an invalid code for a zero without a
// warning. Handing the file out in smaller pieces keeps every scan on the checking path.
constexpr std::size_t InputPiece = 256;
constexpr JOCTET FakeEndOfImage[] = {0xFF, JPEG_EOI};

struct PieceSource
{
    jpeg_source_mgr base;
    std::string_view bytes;
    std::size_t next = 0; // first byte not yet handed out
};

PieceSource &pieceSource(j_decompress_ptr info)
{
    return *reinterpret_cast<PieceSource *>(info->src);
}

void startSource(j_decompress_ptr) {}
void endSource(j_decompress_ptr) {}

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

void cmykToRgb(const JSAMPLE *cmyk, std::uint8_t *rgb, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const auto value = [&](int i) { return inverted ? cmyk[i] : 255 - cmyk[i]; };
        const int k = value(3);
        for (int c = 0; c < 3; ++c)
            rgb[c] = std::uint8_t(value(c) * k / 255);
    }
}

// Only plain C objects live in this frame, so the jump back leaves nothing undestroyed;
// `out` is owned by the caller and discarded there on failure.
bool decodeInto(jpeg_decompress_struct &info, ErrorManager &errors, std::string_view bytes,
                std::vector<JSAMPLE> &row, RgbImage &out)
{
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MaxWorkingMemory;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = onProgress;
    info.progress = &progress;
    PieceSource source{{}, bytes};
    source.base.init_source = startSource;
    source.base.fill_input_buffer = fillInput;
    source.base.skip_input_data = skipInput;
    source.base.resync_to_restart = jpeg_resync_to_restart;
    source.base.term_source = endSource;
    info.src = &source.base;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > MaxJpegSide ||
        info.image_height > MaxJpegSide)
        return false;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);

    out.width = int(info.output_width);
    out.height = int(info.output_height);
    const std::size_t stride = std::size_t(out.width) * 3;
    out.pixels.resize(stride * std::size_t(out.height));
    row.resize(std::size_t(info.output_width) * std::size_t(info.output_components));
    while (info.output_scanline < info.output_height) {
        std::uint8_t *target = out.pixels.data() + stride * info.output_scanline;
        JSAMPROW rows[] = {cmyk ? row.data() : target};
        jpeg_read_scanlines(&info, rows, 1);
        if (cmyk)
            cmykToRgb(row.data(), target, info.output_width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

std::optional<RgbImage> DecodeJpeg(std::string_view bytes)
{
    if (bytes.empty())
        return std::nullopt;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    std::vector<JSAMPLE> row;
    RgbImage image;
    const bool ok = decodeInto(info, errors, bytes, row, image);
    jpeg_destroy_decompress(&info);
    if (!ok)
        return std::nullopt;
    return image;
}

std::string EncodeJpeg(const RgbImage &image, int quality, bool progressive)
{
    // libjpeg would end the process on a size it cannot write.
    constexpr int MaxEncodedSide = 65500;
    if (image.width <= 0 || image.height <= 0 || image.width > MaxEncodedSide ||
        image.height > MaxEncodedSide ||
        image.pixels.size() < std::size_t(image.width) * std::size_t(image.height) * 3)
        return {};
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width);
    info.image_height = JDIMENSION(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = std::size_t(image.width) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {
            const_cast<JSAMPLE *>(image.pixels.data() + stride * info.next_scanline)};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string encoded(reinterpret_cast<const char *>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return encoded;
}

} // namespace qm
