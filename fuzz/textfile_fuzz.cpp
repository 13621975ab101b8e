// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The line reader: every line is free of line ends, and no more bytes come out than went in.
#include "FuzzCollection.h"
#include "TextFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qm::TextFile file(qmfuzz::Put("\\f.txt", data, size));
    std::size_t total = 0;
    qm::Bytes line;
    while (!file.Eof()) {
        file.ReadLine(line);
        if (line.find_first_of("\r\n") != qm::Bytes::npos)
            std::abort();
        total += line.size();
        if (total > size)
            std::abort();
    }
    file.ReadLine(line);
    if (!line.empty() || !file.Eof())
        std::abort();
    return 0;
}
