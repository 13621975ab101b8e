// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qmtest {

struct PieceEdge
{
    std::string name;
    std::size_t at;
};

// The bytes of a file of `size` bytes where a read piece begins or ends, for the text file's
// buffer and the whole-file reader's first two pieces, with the file's first and last byte:
// where a byte such as Ctrl-Z is most easily passed over. Only those within the file.
std::vector<PieceEdge> PieceEdges(std::size_t size);

// `content` with a Ctrl-Z at `at`, and a line end just before it when `opensLine`; and that
// file cut at `at` instead, which must read the same.
struct CtrlZFile
{
    std::string ended, cut;
};
CtrlZFile CtrlZAt(const std::string &content, std::size_t at, bool opensLine);

} // namespace qmtest
