// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"
#include "FileDescriptor.h"

#include <string>

namespace qm {

// The collection folder a path reads from, opened once: the first folder of its collection
// part (doc, pic), found ignoring letter case and followed when it is a link to a
// collection elsewhere, or DataRoot itself for a file directly beneath it. Everything the
// path names is then looked up beneath this descriptor, so a folder re-pointed meanwhile
// cannot lead a later step elsewhere.
struct CollectionFolder
{
    FileDescriptor folder; // O_PATH
    std::string beneath;   // the rest of the path within it, '/'-separated
};

// `nativeRest` is the collection part as NativeRest gives it. Raises IoFailure when the
// folder cannot be opened.
CollectionFolder OpenCollectionFolder(const Bytes &root, const std::string &nativeRest);

} // namespace qm
