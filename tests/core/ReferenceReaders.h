// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"
#include "MessageReader.h"
#include "global.h"

#include <optional>

// The readers written the plain way: line by line through TextFile, every line searched with
// Pos and cut with Copy. Slow and easy to check against the rules; the fast readers must
// give the same tables and texts on any file.
namespace qmref {

void ReadForumPage(qm::Global &global, const qm::CollectionPath &page, bool linkTitles);
void ReadCategoryIndex(qm::Global &global, const qm::CollectionPath &index);
std::optional<qm::Bytes> ReadMessage(const qm::Bytes &dataRoot, qm::BytesView id,
                                     qm::MessagePart part);

} // namespace qmref
