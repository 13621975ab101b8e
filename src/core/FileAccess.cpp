#include "FileAccess.h"

#include "FileTooLarge.h"
#include "IoFailure.h"
#include "NativePath.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

FileDescriptor openExisting(const std::string &native)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer; regular files ignore it.
    int fd;
    do {
        fd = open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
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

// The real path of the collection folder a path belongs to: the first folder of its
// collection part (doc, pic), or DataRoot itself for a file directly beneath it. Resolved
// on its own, so that a folder which is itself a link to another disc still counts.
std::string collectionFolder(const CollectionPath &path)
{
    const std::string rest = NativeRest(path.rest);
    const auto first = rest.find_first_not_of('/');
    const auto slash = first == std::string::npos ? first : rest.find('/', first);
    std::error_code error;
    if (slash == std::string::npos)
        return fs::canonical(path.root.empty() ? std::string("/") : path.root, error).native();
    const std::string folder = path.root + "/" + rest.substr(first, slash - first);
    std::string real = fs::canonical(folder, error).native();
    if (!error)
        return real;
    const CaseResolution found = ResolveIgnoringCase(folder); // spelt in another case
    return fs::canonical(found.path, error).native();
}

// The check is made on the descriptor itself, after the open, so a link swapped in
// between a check and the open cannot lead the read elsewhere.
void requireInside(const FileDescriptor &file, const CollectionPath &path)
{
    const std::string folder = collectionFolder(path);
    std::error_code error;
    const std::string opened =
        fs::read_symlink("/proc/self/fd/" + std::to_string(file.get()), error).native();
    const bool inside = !folder.empty() && opened.starts_with(folder) &&
                        (folder == "/" || opened.compare(folder.size(), 1, "/") == 0);
    if (error || !inside)
        throw IoFailure(IoCode::AccessDenied);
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
    if (ClimbsOut(path.rest))
        throw IoFailure(IoCode::AccessDenied);

    const std::string native = NativeSpelling(path);
    FileDescriptor file = openExisting(native);
    if (!file) {
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR)
            throw IoFailure(IoCodeFromErrno(error));
        file = openIgnoringCase(native);
    }
    requireInside(file, path);
    requireRegularFile(file, path);
    return file;
}

} // namespace qm
