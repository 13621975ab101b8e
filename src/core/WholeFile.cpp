#include "WholeFile.h"

#include "FileAccess.h"
#include "FileTooLarge.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

std::optional<Bytes> ReadWholeFile(const CollectionPath &path, std::size_t limit)
{
    limit = std::min(limit, MaxCollectionFileBytes);
    const FileDescriptor file = OpenForReading(path);
    struct stat st
    {
    };
    if (fstat(file.get(), &st) != 0)
        return std::nullopt;
    if (std::size_t(st.st_size) > limit)
        throw FileTooLarge(path, limit);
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
            throw FileTooLarge(path, limit);
        content.append(buffer, std::size_t(n));
    }
}

} // namespace qm
