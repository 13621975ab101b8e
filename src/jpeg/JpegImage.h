// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "JpegCodec.h"

#include <QImage>
#include <optional>
#include <string_view>

namespace qm {

// A whole JPEG decoded through libjpeg-turbo into an image the toolkit draws, or nothing when
// it is not a sound JPEG within `limits`; `work`, when given, receives the work done.
std::optional<QImage> JpegImage(std::string_view bytes, const JpegLimits &limits = {},
                                JpegWork *work = nullptr);

} // namespace qm
