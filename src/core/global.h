// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DataRoot.h"
#include "Records.h"
#include "SlotTable.h"

#include <cstdint>

namespace qm {

// The collection's shared tables: one forum page and one category at a time. The readers
// overwrite slots from 1 upward and never clear the others.
struct Global
{
    Bytes DataRoot = UnknownDataRoot; // the folder that holds the executable, once derived

    SlotTable<LinkQues, 1200> ForumTopics;
    std::int32_t ForumTopicCount = 0; // slots of the page read last

    SlotTable<GBStruct, 23> Categories; // filled once by Init

    SlotTable<GBQues, 230> CategoryItems;
    std::int32_t CategoryItemCount = 0; // records the last category index held
    std::int32_t CurrentCategory = 0;   // slot of Categories, 0 until one is chosen
};

// Fills Categories with the 23 built-in categories.
void Init(Global &global);

// The one store the running program uses; everything else takes a Global by reference.
Global &ProcessGlobal();

} // namespace qm
