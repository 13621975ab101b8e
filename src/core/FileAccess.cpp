// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileAccess.h"

#include "BeneathWalk.h"
#include "CollectionFolder.h"
#include "DataRoot.h"
#include "FileTooLarge.h"
#include "IoFailure.h"
#include "NativePath.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qm {
namespace {

// The usual way: the kernel finds the file beneath the folder's descriptor and refuses any
// link that would leave it, without opening anything. No descriptor where it refuses or
// fails: a name in another letter case, a link that leaves and comes back, a kernel before
// 5.6. The walk then decides, from the same descriptor.
FileDescriptor findBeneathByKernel(const CollectionFolder &folder)
{
    static std::atomic<bool> unsupported{false};
    if (unsupported.load(std::memory_order_relaxed))
        return {};
    open_how how{};
    how.flags = O_PATH | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    int fd;
    do {
        fd = int(
            syscall(SYS_openat2, folder.folder.get(), folder.beneath.c_str(), &how, sizeof how));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ENOSYS)
        unsupported.store(true, std::memory_order_relaxed);
    return FileDescriptor(fd);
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
    if (path.root == UnknownDataRoot)
        throw IoFailure(IoCode::PathNotFound);
    if (path.root.size() + path.rest.size() > MaxPathBytes)
        throw IoFailure(IoCode::NameTooLong);
    // The system would stop at the NUL and open a file of another name.
    if (path.root.find('\0') != Bytes::npos || path.rest.find('\0') != Bytes::npos)
        throw IoFailure(IoCode::InvalidName);
    const std::string rest = NativeRest(path.rest);
    if (NativeRestClimbsOut(rest))
        throw IoFailure(IoCode::AccessDenied);

    const CollectionFolder folder = OpenCollectionFolder(path.root, rest);
    FileDescriptor found = findBeneathByKernel(folder);
    if (!found)
        found = WalkBeneath(folder.folder, folder.beneath);
    return OpenFoundFile(found, path);
}

// Opening a FIFO releases a writer waiting on it, and opening a device runs its driver: the
// type is read from the descriptor that found the file, and the same file is then opened
// through that descriptor, never by its name again.
FileDescriptor OpenFoundFile(const FileDescriptor &found, const CollectionPath &path)
{
    struct stat st
    {
    };
    if (fstat(found.get(), &st) != 0)
        throw IoFailure(IoCodeFromErrno(errno));
    if (!S_ISREG(st.st_mode))
        throw IoFailure(IoCode::AccessDenied);
    if (std::size_t(st.st_size) > MaxCollectionFileBytes)
        throw FileTooLarge(path, MaxCollectionFileBytes);
    const std::string self = "/proc/self/fd/" + std::to_string(found.get());
    int fd;
    do {
        fd = open(self.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw IoFailure(IoCodeFromErrno(errno));
    return FileDescriptor(fd);
}

} // namespace qm
