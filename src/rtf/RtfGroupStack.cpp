// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfGroupStack.h"

namespace qm {

void RtfGroupStack::open()
{
    if (states_.size() < MaxStates) {
        states_.push_back(states_.back());
        return;
    }
    ++counted_;
}

bool RtfGroupStack::close()
{
    if (counted_ > 0) {
        --counted_;
        return true;
    }
    if (states_.size() < 2)
        return false;
    states_.pop_back();
    return true;
}

} // namespace qm
