// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both forum page readers over any page.
#include "CollectionLayout.h"
#include "ForumIndexReader.h"
#include "FuzzCollection.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const auto global = std::make_unique<qm::Global>();
    const qm::CollectionPath page = qmfuzz::Put(qm::layout::ForumPage(1), data, size);
    qm::ReadIndex(*global, page);
    const int first = global->ForumTopicCount;
    qm::ReadIndex2(*global, page);
    if (first < 0 || first > decltype(qm::Global::ForumTopics)::Capacity ||
        global->ForumTopicCount != first)
        std::abort(); // the title markers never change which topics are listed
    return 0;
}
