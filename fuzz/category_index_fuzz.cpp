// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The category index reader over any index file.
#include "CategoryIndexReader.h"
#include "CollectionLayout.h"
#include "FuzzCollection.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const auto global = std::make_unique<qm::Global>();
    qm::ReadIndex1(*global, qmfuzz::Put(qm::layout::CategoryIndex("c"), data, size));
    if (global->CategoryItemCount < 0 || global->CategoryItemCount > 230)
        std::abort();
    for (int slot = 1; slot <= global->CategoryItemCount; ++slot) {
        const qm::GBQues &item = global->CategoryItems[slot];
        if (item.Title != item.FileName || item.Summary.compare(0, item.Title.size(), item.Title))
            std::abort();
    }
    return 0;
}
