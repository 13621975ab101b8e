// SPDX-FileCopyrightText: 2027 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResourceBytes.h"

#include <QResource>

namespace qm {

// Looks a resource up by path and hands out its bytes, unpacking them only when they are stored
// compressed.
QByteArray ResourceBytes(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    // The array only points at the resource's memory, which must outlive it.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                   qsizetype(resource.size()));
}

} // namespace qm
