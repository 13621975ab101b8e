// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The captions of the two radio buttons that choose the collection. The build cuts the face
// they are drawn in down to the characters of this file's UTF-16 literals, so each caption
// is one such literal here and nowhere else.
namespace qm::SourceCaptions {

inline const QString Category = QStringLiteral(u"大陆"); // the category collection
inline const QString Forum = QStringLiteral(u"港台");    // the forum archive

} // namespace qm::SourceCaptions
