#include "FileAccess.h"

#include "IoFailure.h"
#include "NativePath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

int openExisting(const std::string &native)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer; regular files ignore it.
    int fd;
    do {
        fd = open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Only regular files are read: a folder, a device or a pipe would never end a line.
void requireRegularFile(int fd)
{
    struct stat st
    {
    };
    if (fstat(fd, &st) != 0) {
        const int code = IoCodeFromErrno(errno);
        close(fd);
        throw IoFailure(code);
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        throw IoFailure(IoCode::AccessDenied);
    }
}

int openIgnoringCase(const std::string &native)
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
    const int fd = openExisting(found.path);
    if (fd < 0)
        throw IoFailure(IoCodeFromErrno(errno));
    return fd;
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
        return IoCode::AccessDenied;
    case ENAMETOOLONG:
        return IoCode::NameTooLong;
    case EIO: // errno 5 would read as "access denied"
        return IoCode::DeviceError;
    default:
        return error;
    }
}

int OpenForReading(const CollectionPath &path)
{
    const Bytes full = path.Full();
    if (full.size() > MaxPathBytes)
        throw IoFailure(IoCode::NameTooLong);
    // The system would stop at the NUL and open a file of another name.
    if (full.find('\0') != Bytes::npos)
        throw IoFailure(IoCode::InvalidName);
    if (ClimbsOut(path.rest))
        throw IoFailure(IoCode::AccessDenied);

    const std::string native = NativeSpelling(full);
    int fd = openExisting(native);
    if (fd < 0) {
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR)
            throw IoFailure(IoCodeFromErrno(error));
        fd = openIgnoringCase(native);
    }
    requireRegularFile(fd);
    return fd;
}

} // namespace qm
