// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxText.h"

namespace qm {

QString BoxText(const QString &text)
{
    if (text.size() <= MaxBoxCharacters)
        return text;
    const QChar ellipsis(u'\u2026');
    qsizetype head = (MaxBoxCharacters - 1) / 2;
    if (text.at(head).isLowSurrogate())
        --head;
    qsizetype tail = text.size() - (MaxBoxCharacters - 1 - head);
    if (text.at(tail).isLowSurrogate())
        ++tail;
    return text.left(head) + ellipsis + text.mid(tail);
}

} // namespace qm
