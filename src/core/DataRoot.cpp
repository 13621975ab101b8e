// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataRoot.h"

#include "FileAccess.h"
#include "IoFailure.h"

#include <cerrno>
#include <string>
#include <unistd.h>

namespace qm {

Bytes DataRootFromExePath(std::string_view nativeExePath)
{
    const auto slash = nativeExePath.rfind('/');
    std::string_view folder =
        slash == std::string_view::npos ? std::string_view{} : nativeExePath.substr(0, slash);
    while (folder.ends_with('/'))
        folder.remove_suffix(1);
    return Bytes(folder);
}

Bytes DeriveDataRoot()
{
    std::string path(256, '\0');
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0)
            throw IoFailure(IoCodeFromErrno(errno));
        if (std::size_t(n) < path.size()) {
            path.resize(std::size_t(n));
            return DataRootFromExePath(path);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace qm
