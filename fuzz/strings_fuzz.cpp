// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Entity decoding against its definition, and field cutting.
#include "CategoryIndexReader.h"
#include "ForumIndexReader.h"
#include "ReferenceEntities.h"
#include "StrOps.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const qm::BytesView text(reinterpret_cast<const char *>(data), size);
    if (size <= 512 && qm::HtmlToStr(text) != qmtest::DecodeEntitiesByDefinition(qm::Bytes(text)))
        std::abort();
    if (size >= 2) {
        const int n = int(int8_t(data[0]));
        const qm::Bytes field = qm::GetStr(text.substr(2), n, char(data[1]));
        if (field.size() > size || (data[1] != 0 && field.find(char(data[1])) != qm::Bytes::npos))
            std::abort();
    }
    const qm::Bytes trimmed = qm::Trim(text);
    if (!trimmed.empty() && (uint8_t(trimmed.front()) <= 32 || uint8_t(trimmed.back()) <= 32))
        std::abort();
    return 0;
}
