// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"

#include <array>
#include <cstddef>
#include <optional>

namespace qm {

// A collection file in one buffer, for readers that pass over the lines they have no use
// for without looking at them. The line rules are TextFile's: LF or CR LF ends a line,
// every CR is left out of the line, the first Ctrl-Z ends the file.
class LineBuffer
{
public:
    // Bytes [begin, end) before the line's LF, CRs included; the next line starts at `next`.
    // The file has ended when `next` is size().
    struct Line
    {
        std::size_t begin, end, next;
    };

    // Raises IoFailure when the file cannot be opened or read.
    explicit LineBuffer(const CollectionPath &path);
    // Nothing when the file cannot be opened; a failure while reading is still raised.
    static std::optional<LineBuffer> OpenIfPossible(const CollectionPath &path);

    std::size_t size() const { return text_.size(); }
    BytesView text() const { return text_; }

    // The line that starts at `begin`.
    Line LineAt(std::size_t begin) const;
    // The line that holds the byte at `at`, searching back no further than `from`, a line start.
    Line LineHolding(std::size_t from, std::size_t at) const;
    // The line as it is read: without its CRs. `scratch` holds the bytes when a CR stands
    // inside the line; otherwise the result points into the buffer.
    BytesView Read(const Line &line, Bytes &scratch) const;

    // The buffer, for a reader that builds its result in place.
    Bytes Release() && { return std::move(text_); }

private:
    LineBuffer(const CollectionPath &path, std::optional<Bytes> content);

    Bytes text_;
};

// The lines of a buffer that may hold one of one or two markers: those that hold the first two
// bytes of one, and those with a CR inside, which a marker may span. Every other line is
// passed over unseen, by one pass over the buffer.
class MarkerLines
{
public:
    // Markers are at least two bytes long.
    MarkerLines(const LineBuffer &buffer, BytesView marker, BytesView other = {});

    // The first such line that starts at or after `from`, a line start.
    std::optional<LineBuffer::Line> Next(std::size_t from) const;
    // Where the pass stops in that line: the first two bytes of a marker, or a CR; npos when
    // there is no such line. For a reader that takes lines of a known shape itself.
    std::size_t Find(std::size_t from) const;

    // What Pos gives for marker 0 or 1 in `read`, the line as LineBuffer::Read gave it.
    std::ptrdiff_t PosIn(std::size_t kind, BytesView read) const;

private:
    const LineBuffer &buffer_;
    std::array<BytesView, 2> markers_;
};

} // namespace qm
