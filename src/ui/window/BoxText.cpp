// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxText.h"

namespace qm {

// Shortens a message to the box's limit and, as a separate step, adds places to wrap it; both walk
// UTF-16 units, so they look for surrogate pairs before cutting or breaking.
QString BoxText(const QString &text)
{
    if (text.size() <= MaxBoxCharacters)
        return text;
    const QChar ellipsis(u'\u2026');
    qsizetype head = (MaxBoxCharacters - 1) / 2;
    if (text.at(head).isLowSurrogate())
        --head;
    // Counted from the adjusted head: 499, the ellipsis and 500 make 1000, and a head shortened to
    // 498 leaves 501 for the tail.
    qsizetype tail = text.size() - (MaxBoxCharacters - 1 - head);
    if (text.at(tail).isLowSurrogate())
        ++tail;
    return text.left(head) + ellipsis + text.mid(tail);
}

QString BreakableBoxText(const QString &text)
{
    constexpr qsizetype LongestUnbroken = 40;
    const QChar breakHere(0x200B); // a break, nothing drawn
    QString out;
    out.reserve(text.size() + text.size() / 8);
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        out.append(c);
        const bool pairStarts =
            c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (pairStarts)
            continue; // the character ends with its second half
        // A pair is counted once, at its second half; a space or an inserted break restarts the
        // count.
        run = c.isSpace() ? 0 : run + 1;
        if (c == u'\\' || c == u'/' || run >= LongestUnbroken) {
            out.append(breakHere);
            run = 0;
        }
    }
    return out;
}

} // namespace qm
