// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileTooLarge.h"

#include "NativePath.h"
#include "StrOps.h"
#include "TextCodec.h"

namespace qm {
namespace {

Bytes sizeText(std::size_t bytes)
{
    constexpr std::size_t MB = 1u << 20;
    if (bytes % MB == 0)
        return DecimalText(static_cast<std::int32_t>(bytes / MB)) + " MB";
    return DecimalText(static_cast<std::int32_t>(bytes)) + " bytes";
}

} // namespace

// The message holds the path as GB18030, like every message that names a file.
FileTooLarge::FileTooLarge(const CollectionPath &path, std::size_t limit)
    : Failure("The file " + EncodeGb18030(DisplayPath(path)) + " is larger than " + sizeText(limit))
{}

} // namespace qm
