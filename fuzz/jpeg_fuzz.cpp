// The background picture comes from the collection, so any bytes may reach the decoder. Besides
// not crashing, a picture it accepts must be whole and within the side limit.

#include "JpegCodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto image = qm::DecodeJpeg(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!image)
        return 0;
    const bool sound =
        image->width > 0 && image->height > 0 && image->width <= qm::MaxJpegSide &&
        image->height <= qm::MaxJpegSide &&
        image->pixels.size() == std::size_t(image->width) * std::size_t(image->height) * 3;
    if (!sound)
        __builtin_trap();
    return 0;
}
