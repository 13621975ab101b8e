// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message reader over any page, as a question and as a reply, and any id.
#include "CollectionLayout.h"
#include "FuzzCollection.h"
#include "MessageReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qmfuzz::Put(qm::layout::MessagePage("m"), data, size);
    const auto question = qm::ShowInfoText(qmfuzz::Root(), "m");
    const auto reply = qm::ShowInfo2Text(qmfuzz::Root(), "m");
    if (!question || !reply)
        std::abort();
    // The input as an id: whatever page it names, the reader stays inside the collection.
    const qm::BytesView id(reinterpret_cast<const char *>(data), size);
    (void)qm::ShowInfoText(qmfuzz::Root(), id);
    (void)qm::MessageFileId(id);
    return 0;
}
