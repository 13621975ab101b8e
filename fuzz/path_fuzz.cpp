// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Collection paths: whatever bytes follow DataRoot, an opened file lies inside the collection,
// even where the tree holds links that lead out of it.
#include "CollectionLayout.h"
#include "FileAccess.h"
#include "FuzzCollection.h"
#include "IoFailure.h"
#include "NativePath.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A small tree to find files in, with links that stay inside and links that leave.
void prepare()
{
    static const bool done = [] {
        const fs::path root = qmfuzz::Root();
        const auto x = reinterpret_cast<const uint8_t *>("x");
        qmfuzz::Put(qm::layout::ForumPage(1), x, 1);
        qmfuzz::Put("\\doc\\Messages\\A.html", x, 1);
        qmfuzz::Put(qm::layout::BackgroundPicture(), x, 1);
        const fs::path outside = root.string() + "-outside";
        fs::create_directories(outside);
        std::error_code ignored;
        fs::create_symlink("1.htm", root / "doc" / "in.htm", ignored);
        fs::create_symlink("/etc/passwd", root / "doc" / "passwd.htm", ignored);
        fs::create_symlink("/etc", root / "doc" / "etc", ignored);
        fs::create_symlink(outside, root / "doc" / "out", ignored);
        fs::create_symlink("../pic/background.jpg", root / "doc" / "pic.htm", ignored);
        fs::create_symlink("../doc", root / "pic" / "doc", ignored);
        fs::create_symlink("loop", root / "doc" / "loop", ignored);
        return true;
    }();
    (void)done;
}

// The real folder a collection path may read from: doc or pic, or the root itself.
bool inside(const std::string &opened, const qm::Bytes &rest)
{
    const std::string native = qm::NativeRest(rest);
    const auto first = native.find_first_not_of('/');
    const auto slash = first == std::string::npos ? first : native.find('/', first);
    std::string folder = qmfuzz::Root();
    if (slash != std::string::npos) {
        // The tree's folders are lower case; the program finds them whatever the case.
        std::string name = native.substr(first, slash - first);
        for (char &c : name)
            c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        folder += "/" + name;
    }
    std::error_code error;
    folder = fs::canonical(folder, error).string();
    return !error && opened.starts_with(folder + "/");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    prepare();
    // What follows DataRoot always starts with a backslash; the rest is collection data.
    const qm::Bytes rest = "\\" + qm::Bytes(reinterpret_cast<const char *>(data), size);
    (void)qm::DisplayPath({qmfuzz::Root(), rest});
    qm::FileDescriptor file;
    try {
        file = qm::OpenForReading({qmfuzz::Root(), rest});
    } catch (const qm::IoFailure &) {
        return 0;
    }
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(file.get());
    const ssize_t n = readlink(link.c_str(), target, sizeof target);
    const std::string opened(target, n > 0 ? std::size_t(n) : 0);
    if (!inside(opened, rest))
        std::abort();
    return 0;
}
