// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace qm {

// A text of the collection: code page 936 bytes. The core never decodes one except
// to hand a path to the file system.
using Bytes = std::string;
using BytesView = std::string_view;

} // namespace qm
