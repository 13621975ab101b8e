// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RtfGroupState.h"

#include <cstddef>
#include <vector>

namespace qm {

// The states of the open groups. Past MaxStates deeper groups are only counted, so that
// their braces still match, and share the deepest state.
class RtfGroupStack
{
public:
    static constexpr std::size_t MaxStates = 256;

    RtfGroupStack() : states_(1) {}

    GroupState &top() { return states_.back(); }
    const GroupState &top() const { return states_.back(); }

    // Open groups, counted ones included; 0 outside the document's group.
    std::size_t depth() const { return states_.size() - 1 + counted_; }

    void open();
    // False, and nothing changes, when no group is open.
    bool close();

private:
    std::vector<GroupState> states_; // states_[0] is outside every group
    std::size_t counted_ = 0;
};

} // namespace qm
