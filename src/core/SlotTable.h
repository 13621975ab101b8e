// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <vector>

namespace qm {

// A fixed table whose slots are numbered from 1. A slot outside the table is a failure,
// never a write or read beside it. A slot never written reads as an empty record.
//
// Room for every slot is taken at once, so that a slot stays where it is while later ones
// are written, but a slot is only made when it is first written or read for writing: most
// pages fill a few of the 1200 forum slots, and the untouched room never becomes resident.
template <typename T, int N> class SlotTable
{
public:
    static constexpr int Capacity = N;

    SlotTable() { slots_.reserve(N); }
    SlotTable(const SlotTable &other) : SlotTable() { slots_ = other.slots_; }
    SlotTable &operator=(const SlotTable &other)
    {
        slots_.assign(other.slots_.begin(), other.slots_.end()); // keeps the room
        return *this;
    }

    T &operator[](int slot)
    {
        const std::size_t i = index(slot);
        if (i >= slots_.size())
            slots_.resize(i + 1);
        return slots_[i];
    }
    const T &operator[](int slot) const
    {
        const std::size_t i = index(slot);
        return i < slots_.size() ? slots_[i] : Empty;
    }

private:
    static std::size_t index(int slot)
    {
        if (slot < 1 || slot > N)
            throw std::out_of_range("slot outside the table");
        return std::size_t(slot - 1);
    }

    static inline const T Empty{};
    std::vector<T> slots_;
};

} // namespace qm
