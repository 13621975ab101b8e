// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FixtureCollection.h"
#include "WindowHarness.h"

#include <functional>
#include <initializer_list>

namespace qmtest {

// What a test puts into its collection before the window starts on it.
using CollectionWriter = std::function<void(const FixtureCollection &)>;

// A collection that its writers fill as it is made, so that it is whole before the window
// that is built on it reads it.
struct WrittenCollection
{
    explicit WrittenCollection(std::initializer_list<CollectionWriter> writers)
    {
        for (const CollectionWriter &write : writers)
            write(collection);
    }

    FixtureCollection collection;
};

// The window over a collection of the test's own: the set-up that nearly every window test
// begins with.
struct WindowFixture : WrittenCollection, WindowHarness
{
    explicit WindowFixture(std::initializer_list<CollectionWriter> writers,
                           QRect screen = DefaultScreen)
        : WrittenCollection(writers), WindowHarness(collection, screen)
    {}
    explicit WindowFixture(const CollectionWriter &write, QRect screen = DefaultScreen)
        : WindowFixture({write}, screen)
    {}

    // Shows the window and waits until it is active, for tests of keys, focus and drawing.
    [[nodiscard]] bool showActive();
};

} // namespace qmtest
