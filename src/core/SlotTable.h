// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <stdexcept>

namespace qm {

// A fixed table whose slots are numbered from 1. A slot outside the table is a failure,
// never a write or read beside it.
template <typename T, int N> class SlotTable
{
public:
    static constexpr int Capacity = N;

    T &operator[](int slot) { return slots_[index(slot)]; }
    const T &operator[](int slot) const { return slots_[index(slot)]; }

private:
    static std::size_t index(int slot)
    {
        if (slot < 1 || slot > N)
            throw std::out_of_range("slot outside the table");
        return std::size_t(slot - 1);
    }

    std::array<T, N> slots_{};
};

} // namespace qm
