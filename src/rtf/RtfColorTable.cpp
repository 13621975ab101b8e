// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfColorTable.h"

#include <algorithm>

namespace qm {

void RtfColorTable::setComponent(int &component, std::int32_t value)
{
    component = std::clamp(value, 0, 255);
    given_ = true;
}

void RtfColorTable::endEntry()
{
    if (given_)
        colors_.emplace_back(QColor(red_, green_, blue_));
    else
        colors_.emplace_back(std::nullopt);
    red_ = green_ = blue_ = 0;
    given_ = false;
}

std::optional<QColor> RtfColorTable::at(std::int32_t index) const
{
    if (index < 0 || std::size_t(index) >= colors_.size())
        return std::nullopt;
    return colors_[std::size_t(index)];
}

} // namespace qm
