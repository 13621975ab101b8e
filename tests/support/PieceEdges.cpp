// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PieceEdges.h"

#include "TextFile.h"
#include "WholeFile.h"

namespace qmtest {

std::vector<PieceEdge> PieceEdges(std::size_t size)
{
    constexpr std::size_t Buffer = qm::TextFile::BufferSize, Piece = qm::WholeFilePieceBytes;
    const std::vector<PieceEdge> all = {
        {"the first byte", 0},
        {"the last byte of the first buffer", Buffer - 1},
        {"the first byte of the second buffer", Buffer},
        {"the last byte of the first piece", Piece - 1},
        {"the first byte of the second piece", Piece},
        {"the last byte of the second piece", 2 * Piece - 1},
        {"the first byte of the third piece", 2 * Piece},
        {"the last byte of the file", size - 1},
    };
    std::vector<PieceEdge> within;
    for (const PieceEdge &edge : all)
        if (edge.at < size)
            within.push_back(edge);
    return within;
}

CtrlZFile CtrlZAt(const std::string &content, std::size_t at, bool opensLine)
{
    std::string ended = content;
    if (opensLine && at > 0)
        ended[at - 1] = '\n';
    std::string cut = ended.substr(0, at);
    ended[at] = '\x1A';
    return {std::move(ended), std::move(cut)};
}

} // namespace qmtest
