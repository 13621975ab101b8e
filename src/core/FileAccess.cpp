// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileAccess.h"

#include "FileTooLarge.h"
#include "IoFailure.h"
#include "NativePath.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

// O_NONBLOCK: opening a FIFO must not wait for a writer; regular files ignore it.
constexpr int OpenFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

FileDescriptor openExisting(const std::string &native)
{
    int fd;
    do {
        fd = open(native.c_str(), OpenFlags);
    } while (fd < 0 && errno == EINTR);
    return FileDescriptor(fd);
}

FileDescriptor openIgnoringCase(const std::string &native)
{
    const CaseResolution found = ResolveIgnoringCase(native);
    switch (found.missing) {
    case CaseResolution::Missing::File:
        throw IoFailure(IoCode::FileNotFound);
    case CaseResolution::Missing::Folder:
        throw IoFailure(IoCode::PathNotFound);
    case CaseResolution::Missing::Nothing:
        break;
    }
    FileDescriptor file = openExisting(found.path);
    if (!file)
        throw IoFailure(IoCodeFromErrno(errno));
    return file;
}

// The collection folder a path belongs to: the first folder of its collection part (doc,
// pic), or DataRoot itself for a file directly beneath it.
struct CollectionFolder
{
    std::string path;    // as named, not resolved
    bool named = false;  // a folder of the collection part, not DataRoot
    std::size_t beneath; // where the rest of the path starts within it, or npos
};

CollectionFolder collectionFolderOf(const Bytes &root, const std::string &rest)
{
    const auto first = rest.find_first_not_of('/');
    const auto slash = first == std::string::npos ? first : rest.find('/', first);
    if (slash == std::string::npos)
        return {root.empty() ? std::string("/") : root, false, first};
    return {root + "/" + rest.substr(first, slash - first), true,
            rest.find_first_not_of('/', slash)};
}

// The real path of that folder, resolved on its own, so that a folder which is itself a
// link to another disc still counts.
std::string realCollectionFolder(const Bytes &root, const std::string &rest)
{
    const CollectionFolder folder = collectionFolderOf(root, rest);
    std::error_code error;
    std::string real = fs::canonical(folder.path, error).native();
    if (!error || !folder.named)
        return real;
    const CaseResolution found = ResolveIgnoringCase(folder.path); // spelt in another case
    return fs::canonical(found.path, error).native();
}

// The check is made on the descriptor itself, after the open, so a link swapped in
// between a check and the open cannot lead the read elsewhere.
void requireInside(const FileDescriptor &file, const Bytes &root, const std::string &rest)
{
    const std::string folder = realCollectionFolder(root, rest);
    std::error_code error;
    const std::string opened =
        fs::read_symlink("/proc/self/fd/" + std::to_string(file.get()), error).native();
    const bool inside = !folder.empty() && opened.starts_with(folder) &&
                        (folder == "/" || opened.compare(folder.size(), 1, "/") == 0);
    if (error || !inside)
        throw IoFailure(IoCode::AccessDenied);
}

// Any open: the path as it is, then ignoring letter case, and the file found checked
// against the real path of its collection folder.
FileDescriptor openAndCheck(const Bytes &root, const std::string &rest)
{
    const std::string native = root + rest;
    FileDescriptor file = openExisting(native);
    if (!file) {
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR)
            throw IoFailure(IoCodeFromErrno(error));
        file = openIgnoringCase(native);
    }
    requireInside(file, root, rest);
    return file;
}

// The usual open, kept inside the collection folder by the kernel and so without reading
// paths back: the folder opened by its name (a link to it followed, as for a doc on a
// disc), the rest resolved beneath it, where a link that would leave it fails. No
// descriptor for anything else: a name in another letter case, an absolute link, a link
// that leaves the folder even to come back, an error. openAndCheck decides those.
FileDescriptor openBeneathFolder(const Bytes &root, const std::string &rest)
{
    static std::atomic<bool> unsupported{false}; // a kernel before 5.6
    if (unsupported.load(std::memory_order_relaxed))
        return {};
    const CollectionFolder folder = collectionFolderOf(root, rest);
    if (folder.beneath == std::string::npos)
        return {};
    const FileDescriptor dir(open(folder.path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!dir)
        return {};
    open_how how{};
    how.flags = OpenFlags;
    how.resolve = RESOLVE_BENEATH;
    int fd;
    do {
        fd = int(syscall(SYS_openat2, dir.get(), rest.c_str() + folder.beneath, &how, sizeof how));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ENOSYS)
        unsupported.store(true, std::memory_order_relaxed);
    return FileDescriptor(fd);
}

// Only regular files are read: a folder, a device or a pipe would never end a line.
void requireRegularFile(const FileDescriptor &file, const CollectionPath &path)
{
    struct stat st
    {
    };
    if (fstat(file.get(), &st) != 0)
        throw IoFailure(IoCodeFromErrno(errno));
    if (!S_ISREG(st.st_mode))
        throw IoFailure(IoCode::AccessDenied);
    if (std::size_t(st.st_size) > MaxCollectionFileBytes)
        throw FileTooLarge(path, MaxCollectionFileBytes);
}

} // namespace

int IoCodeFromErrno(int error)
{
    switch (error) {
    case ENOENT:
        return IoCode::FileNotFound;
    case ENOTDIR:
        return IoCode::PathNotFound;
    case EMFILE:
    case ENFILE:
        return IoCode::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENXIO: // a socket, or a device without its driver: special files are denied
    case ENODEV:
        return IoCode::AccessDenied;
    case ENAMETOOLONG:
        return IoCode::NameTooLong;
    case EIO: // errno 5 would read as "access denied"
        return IoCode::DeviceError;
    default:
        return error;
    }
}

FileDescriptor OpenForReading(const CollectionPath &path)
{
    if (path.root.size() + path.rest.size() > MaxPathBytes)
        throw IoFailure(IoCode::NameTooLong);
    // The system would stop at the NUL and open a file of another name.
    if (path.root.find('\0') != Bytes::npos || path.rest.find('\0') != Bytes::npos)
        throw IoFailure(IoCode::InvalidName);
    const std::string rest = NativeRest(path.rest);
    if (NativeRestClimbsOut(rest))
        throw IoFailure(IoCode::AccessDenied);

    FileDescriptor file = openBeneathFolder(path.root, rest);
    if (!file)
        file = openAndCheck(path.root, rest);
    requireRegularFile(file, path);
    return file;
}

} // namespace qm
