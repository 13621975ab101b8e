// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <QRect>
#include <functional>

namespace qm {

class MessageSink;

// What the window takes from the system. Tests replace each part.
struct Environment
{
    std::function<Bytes()> dataRoot;      // the folder of the executable
    std::function<QRect()> primaryScreen; // the primary screen's geometry
    std::function<QRect()> desktop;       // the whole desktop, for the initial place
    std::function<void()> quit;           // ends the event loop at once
    MessageSink *messages = nullptr;      // message boxes; the window's own when null

    static Environment System();
};

} // namespace qm
