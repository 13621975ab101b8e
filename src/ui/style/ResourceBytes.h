// SPDX-FileCopyrightText: 2027 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace qm {

// The bytes of the resource at `path`, empty when there is none. Read in place where they lie
// in the program, so that no copy is made on the heap; a compressed one is uncompressed.
QByteArray ResourceBytes(const QString &path);

} // namespace qm
