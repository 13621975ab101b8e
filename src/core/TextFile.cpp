#include "TextFile.h"

#include "FileAccess.h"
#include "IoFailure.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace qm {
namespace {

constexpr char CtrlZ = 26;

void appendWithoutCr(Bytes &line, const char *from, std::size_t count)
{
    while (count > 0) {
        const auto *cr = static_cast<const char *>(std::memchr(from, '\r', count));
        const std::size_t keep = cr ? std::size_t(cr - from) : count;
        line.append(from, keep);
        if (!cr)
            return;
        count -= keep + 1;
        from = cr + 1;
    }
}

} // namespace

TextFile::TextFile(const CollectionPath &path)
    : fd_(OpenForReading(path)), buffer_(new char[BufferSize])
{
}

TextFile::~TextFile()
{
    Close();
}

void TextFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    ended_ = true;
}

// Refills the buffer; false, and the file ended, when nothing is left.
bool TextFile::fill()
{
    ssize_t n;
    do {
        n = ::read(fd_, buffer_.get(), BufferSize);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        throw IoFailure(IoCodeFromErrno(errno));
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
    while (!ended_ && (pos_ < end_ || fill())) {
        const char *from = buffer_.get() + pos_;
        const std::size_t available = end_ - pos_;
        const auto *lf = static_cast<const char *>(std::memchr(from, '\n', available));
        const std::size_t length = lf ? std::size_t(lf - from) : available;
        if (const auto *z = static_cast<const char *>(std::memchr(from, CtrlZ, length))) {
            appendWithoutCr(line, from, std::size_t(z - from));
            pos_ += std::size_t(z - from);
            ended_ = true;
            return line;
        }
        appendWithoutCr(line, from, length);
        pos_ += length;
        if (lf) {
            ++pos_;
            return line;
        }
    }
    return line;
}

} // namespace qm
