// Collection paths: whatever bytes follow DataRoot, an opened file lies inside the collection.
#include "CollectionLayout.h"
#include "FileAccess.h"
#include "FuzzCollection.h"
#include "IoFailure.h"
#include "NativePath.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// A small tree to find files in.
void prepare()
{
    static const bool done = [] {
        const std::filesystem::path root = qmfuzz::Root();
        std::filesystem::create_directories(root / "doc" / "Messages");
        qmfuzz::Put(qm::layout::ForumPage(1), reinterpret_cast<const uint8_t *>("x"), 1);
        qmfuzz::Put("\\doc\\Messages\\A.html", reinterpret_cast<const uint8_t *>("x"), 1);
        return true;
    }();
    (void)done;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    prepare();
    // What follows DataRoot always starts with a backslash; the rest is collection data.
    const qm::Bytes rest = "\\" + qm::Bytes(reinterpret_cast<const char *>(data), size);
    (void)qm::NativeSpelling(rest);
    (void)qm::DisplayPath(rest);
    int fd = -1;
    try {
        fd = qm::OpenForReading({qmfuzz::Root(), rest});
    } catch (const qm::IoFailure &) {
        return 0;
    }
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), target, sizeof target);
    close(fd);
    const std::string opened(target, n > 0 ? std::size_t(n) : 0);
    if (opened.compare(0, qmfuzz::Root().size() + 1, qmfuzz::Root() + "/") != 0)
        std::abort();
    return 0;
}
