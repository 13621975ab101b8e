#include "WholeFile.h"

#include "FileAccess.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::optional<Bytes> ReadWholeFile(const CollectionPath &path, std::size_t limit)
{
    const Descriptor file(OpenForReading(path));
    struct stat st
    {
    };
    if (fstat(file.get(), &st) != 0 || std::size_t(st.st_size) > limit)
        return std::nullopt;
    Bytes content;
    content.reserve(std::size_t(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return content;
        if (content.size() + std::size_t(n) > limit) // the file grew while it was read
            return std::nullopt;
        content.append(buffer, std::size_t(n));
    }
}

} // namespace qm
