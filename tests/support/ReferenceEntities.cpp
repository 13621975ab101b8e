// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceEntities.h"

#include "StrOps.h"

#include <utility>

namespace qmtest {

qm::Bytes DecodeEntitiesByDefinition(qm::Bytes text)
{
    const std::pair<qm::BytesView, qm::BytesView> entities[] = {
        {"&amp;", "&"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}};
    for (const auto &[entity, replacement] : entities)
        while (qm::Pos(entity, text))
            text = qm::ReplaceOnce(text, entity, replacement);
    return text;
}

} // namespace qmtest
