// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionPath.h"
#include "FileDescriptor.h"

#include <cstddef>
#include <memory>

namespace qm {

// A text file read line by line, the way every reader of the collection reads:
// LF or CR LF ends a line and every CR is left out; a Ctrl-Z byte is the end of the file;
// reading at the end gives an empty line, never a failure. Reads go through a buffer. A file
// that holds, or grows to, more than MaxCollectionFileBytes raises FileTooLarge.
class TextFile
{
public:
    // The bytes each read of the file brings into the buffer.
    static constexpr std::size_t BufferSize = 64 * 1024;

    // Opens the file; raises IoFailure when it cannot.
    explicit TextFile(const CollectionPath &path);
    // The file, or nothing when it cannot be opened: for readers that pass over a missing
    // file. A file too large is not passed over: FileTooLarge still reaches the user.
    static std::unique_ptr<TextFile> OpenIfPossible(const CollectionPath &path);
    ~TextFile();
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;

    // True when no byte is left to read or the next one is Ctrl-Z. Consumes nothing.
    bool Eof();
    Bytes ReadLine();
    // The same into `line`, whose storage is reused: readers call this once per line.
    void ReadLine(Bytes &line);
    // The next line appended to `text`.
    void AppendLine(Bytes &text);
    void Close();

private:
    bool fill();

    FileDescriptor file_;
    CollectionPath path_; // named when the file turns out too large
    std::unique_ptr<char[]> buffer_;
    std::size_t total_ = 0;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

} // namespace qm
