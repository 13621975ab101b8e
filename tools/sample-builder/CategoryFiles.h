// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"
#include "CategorySource.h"

#include <string>
#include <vector>

namespace qm::sample {

// index1.txt as UTF-8 with CR LF line ends: per item a title line "n,title", the keywords
// line when there is one, the summary as the last body line, and the record's end line.
std::string CategoryIndexText(const std::vector<CategoryItem> &items);

// The item's text file, byte for byte.
Bytes ItemFileBytes(const CategoryItem &item);

} // namespace qm::sample
