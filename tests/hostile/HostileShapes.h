// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FixtureCollection.h"
#include "TempTree.h"
#include "WindowHarness.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

namespace qmtest {

// Where a shape may do its damage: the collection, and a folder outside it.
struct Places
{
    const FixtureCollection &collection;
    const TempTree &outside;
};

using Damage = std::function<void(const Places &)>;
using Action = std::function<void(WindowHarness &)>;
using Check = std::function<bool(WindowHarness &)>;
// Gives an empty text when the message boxes shown are right, else what was expected.
using MessageRule =
    std::function<QString(const QStringList &shown, const std::filesystem::path &root)>;

inline constexpr std::size_t DefaultPeakBytes = std::size_t(1) << 30;

// Raised by a shape's damage that this run cannot lay down, such as a device without root.
struct ShapeUnavailable : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// One bad shape of a collection: the damage done to a sound collection, what the user does,
// the message boxes that must follow, what the window must then show, and the most memory
// the whole run may take.
struct Shape
{
    const char *name;
    Damage damage;
    Action act;
    MessageRule messages;
    Check check;
    std::size_t peakBytes = DefaultPeakBytes;
};

const std::vector<Shape> &Shapes();
const Shape *FindShape(const QString &name);

// Two forum pages, their messages, a category with an item file and a background.
void WriteGoodCollection(const FixtureCollection &collection);

// Page 2 lists and shows its first topic as it should, with no message box.
bool KeepsWorking(WindowHarness &h);

} // namespace qmtest
