// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BeneathWalk.h"

#include "CaseLookups.h"
#include "FileAccess.h"
#include "IoFailure.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qm {
namespace {

constexpr int MaxLinks = 40; // as many as the kernel follows in one path

// Puts the components of `path` in front of those still to walk; the next one is last.
void pushComponents(std::vector<std::string> &pending, std::string_view path)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= path.size()) {
        const auto slash = std::min(path.find('/', from), path.size());
        const std::string_view part = path.substr(from, slash - from);
        if (!part.empty() && part != ".")
            parts.emplace_back(part);
        from = slash + 1;
    }
    pending.insert(pending.end(), parts.rbegin(), parts.rend());
}

// The folder's real path as the kernel recorded it when it was opened, component by
// component: not a second resolution of its name. None when the kernel cannot say.
std::optional<std::vector<std::string>> realPathOf(const FileDescriptor &folder)
{
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(folder.get());
    const ssize_t n = readlink(link.c_str(), target, sizeof target);
    if (n <= 0 || std::size_t(n) == sizeof target || target[0] != '/')
        return std::nullopt;
    std::vector<std::string> parts;
    pushComponents(parts, std::string_view(target, std::size_t(n)));
    return std::vector<std::string>(parts.rbegin(), parts.rend());
}

class Walk
{
public:
    Walk(const FileDescriptor &folder, std::string_view relative) : folder_(folder)
    {
        pushComponents(pending_, relative);
    }

    FileDescriptor run()
    {
        while (!pending_.empty()) {
            std::string name = std::move(pending_.back());
            pending_.pop_back();
            if (name == "..")
                up();
            else if (above_)
                downTowardsTheFolder(name);
            else if (FileDescriptor file = step(name))
                return file;
        }
        throw IoFailure(IoCode::AccessDenied); // the path names a folder
    }

private:
    int current() const { return entered_.empty() ? folder_.get() : entered_.back().get(); }

    const std::vector<std::string> &realPath()
    {
        if (!realPath_)
            realPath_ = realPathOf(folder_);
        if (!realPath_)
            throw IoFailure(IoCode::AccessDenied);
        return *realPath_;
    }

    // Above the folder, only the way back down its real path is followed.
    void up()
    {
        if (above_) {
            if (*above_ > 0)
                --*above_;
        } else if (!entered_.empty()) {
            entered_.pop_back();
        } else if (!realPath().empty()) {
            above_ = realPath().size() - 1;
        }
    }

    void downTowardsTheFolder(const std::string &name)
    {
        if (realPath()[*above_] != name)
            throw IoFailure(IoCode::AccessDenied);
        if (++*above_ == realPath().size())
            above_.reset();
    }

    // One component beneath the folder: a file opened, or nothing while the walk goes on.
    FileDescriptor step(std::string name)
    {
        const bool last = pending_.empty();
        struct stat st
        {
        };
        if (fstatat(current(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                throw IoFailure(IoCodeFromErrno(errno));
            auto found = lookups_.find(current(), name);
            if (!found || fstatat(current(), found->c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                throw IoFailure(last ? IoCode::FileNotFound : IoCode::PathNotFound);
            name = std::move(*found);
        }
        if (S_ISLNK(st.st_mode)) {
            follow(name);
            return {};
        }
        if (!last) {
            enter(name, st);
            return {};
        }
        if (!S_ISREG(st.st_mode))
            throw IoFailure(IoCode::AccessDenied);
        return find(name);
    }

    void follow(const std::string &name)
    {
        if (++links_ > MaxLinks)
            throw IoFailure(IoCodeFromErrno(ELOOP));
        char target[PATH_MAX];
        const ssize_t n = readlinkat(current(), name.c_str(), target, sizeof target);
        if (n < 0)
            throw IoFailure(IoCodeFromErrno(errno));
        if (std::size_t(n) == sizeof target)
            throw IoFailure(IoCode::NameTooLong);
        const std::string_view path(target, std::size_t(n));
        if (path.starts_with('/')) {
            entered_.clear();
            above_ = 0;
            if (realPath().empty())
                above_.reset(); // the folder is the system's root
        }
        pushComponents(pending_, path);
    }

    void enter(const std::string &name, const struct stat &st)
    {
        if (!S_ISDIR(st.st_mode))
            throw IoFailure(IoCode::PathNotFound);
        FileDescriptor next(
            openat(current(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next)
            throw IoFailure(IoCodeFromErrno(errno));
        entered_.push_back(std::move(next));
    }

    // Made a link or a FIFO since it was looked at, it is found as that and refused there.
    FileDescriptor find(const std::string &name)
    {
        FileDescriptor file(openat(current(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!file)
            throw IoFailure(IoCodeFromErrno(errno));
        return file;
    }

    const FileDescriptor &folder_;
    std::vector<FileDescriptor> entered_; // folders entered beneath folder_, innermost last
    std::vector<std::string> pending_;    // components still to walk, the next one last
    std::optional<std::size_t> above_;    // above the folder: how much of its real path is walked
    std::optional<std::vector<std::string>> realPath_;
    CaseLookups lookups_;
    int links_ = 0;
};

} // namespace

FileDescriptor WalkBeneath(const FileDescriptor &folder, std::string_view relative)
{
    return Walk(folder, relative).run();
}

} // namespace qm
