// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The background picture comes from the collection, so any bytes may reach the decoder. Besides
// not crashing, a picture it accepts must be whole and within the limits, in either layout.

#include "JpegCodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

bool sound(const qm::RgbImage &image, std::size_t bytesPerPixel)
{
    const qm::JpegLimits limits;
    return image.width > 0 && image.height > 0 && image.width <= limits.side &&
           image.height <= limits.side &&
           std::int64_t(image.width) * image.height <= limits.pixels &&
           image.pixels.size() ==
               std::size_t(image.width) * std::size_t(image.height) * bytesPerPixel;
}

} // namespace

// A bomb that costs seconds needs a few hundred kilobytes of scans (the hostile table's is
// 240 KB), far more than libFuzzer's usual 4 KB; an explicit -max_len on the command line,
// parsed later, still wins.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static std::vector<char *> args;
    static char maxLen[] = "-max_len=1048576";
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + (*argc > 0 ? 1 : 0), maxLen);
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto image = qm::DecodeJpeg(bytes);
    if (!image)
        return 0;
    const auto words = qm::DecodeJpeg(bytes, qm::JpegPixels::Xrgb32);
    if (!sound(*image, 3) || !words || !sound(*words, 4) || words->width != image->width ||
        words->height != image->height)
        __builtin_trap();
    return 0;
}
