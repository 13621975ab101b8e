// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <cstdint>
#include <optional>
#include <vector>

namespace qm {

// The colours of \colortbl, built entry by entry. An entry without components is the
// automatic colour: the text keeps the pane's own.
class RtfColorTable
{
public:
    void setRed(std::int32_t value) { setComponent(red_, value); }
    void setGreen(std::int32_t value) { setComponent(green_, value); }
    void setBlue(std::int32_t value) { setComponent(blue_, value); }
    // A ';' ends the entry being built.
    void endEntry();

    // Nothing for the automatic colour and for indexes outside the table.
    std::optional<QColor> at(std::int32_t index) const;

private:
    void setComponent(int &component, std::int32_t value);

    std::vector<std::optional<QColor>> colors_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool given_ = false;
};

} // namespace qm
