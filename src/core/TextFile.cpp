// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFile.h"

#include "FastScan.h"
#include "FileAccess.h"
#include "FileTooLarge.h"
#include "IoFailure.h"

#include <cerrno>
#include <unistd.h>

namespace qm {
namespace {

constexpr char CtrlZ = 26;

} // namespace

TextFile::TextFile(const CollectionPath &path)
    : file_(OpenForReading(path)), path_(path), buffer_(new char[BufferSize])
{}

std::unique_ptr<TextFile> TextFile::OpenIfPossible(const CollectionPath &path)
{
    try {
        return std::make_unique<TextFile>(path);
    } catch (const IoFailure &) {
        return nullptr;
    }
}

TextFile::~TextFile()
{
    Close();
}

void TextFile::Close()
{
    file_.reset();
    ended_ = true;
}

// Refills the buffer; false, and the file ended, when nothing is left.
bool TextFile::fill()
{
    ssize_t n;
    do {
        n = ::read(file_.get(), buffer_.get(), BufferSize);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        throw IoFailure(IoCodeFromErrno(errno));
    // A file may grow while it is read, or be endless like some files of /proc.
    total_ += std::size_t(n);
    if (total_ > MaxCollectionFileBytes)
        throw FileTooLarge(path_, MaxCollectionFileBytes);
    pos_ = 0;
    end_ = std::size_t(n);
    if (n == 0)
        ended_ = true;
    return n > 0;
}

bool TextFile::Eof()
{
    if (ended_ || (pos_ == end_ && !fill()))
        return true;
    if (buffer_[pos_] == CtrlZ)
        ended_ = true;
    return ended_;
}

Bytes TextFile::ReadLine()
{
    Bytes line;
    ReadLine(line);
    return line;
}

void TextFile::ReadLine(Bytes &line)
{
    line.clear();
    AppendLine(line);
}

void TextFile::AppendLine(Bytes &line)
{
    while (!ended_ && (pos_ < end_ || fill())) {
        const char *from = buffer_.get() + pos_;
        const std::size_t available = end_ - pos_;
        const std::size_t length = FastScan::FindLineBreakOrEnd(from, available);
        line.append(from, length);
        pos_ += length;
        if (length == available)
            continue; // the line goes on in the next buffer
        switch (from[length]) {
        case '\n':
            ++pos_;
            return;
        case '\r':
            if (length + 1 < available && from[length + 1] == '\n') {
                pos_ += 2; // CR LF, the usual line end
                return;
            }
            ++pos_; // a CR alone is left out of the line
            break;
        default: // Ctrl-Z: the end of the file
            ended_ = true;
            return;
        }
    }
}

} // namespace qm
