// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MarkRunLimit.h"

#include <QChar>

namespace qm {
namespace {

bool isMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

} // namespace

bool MarkRunLimit::keepLookingUp(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c.isLowSurrogate() && at > 0 && text[at - 1].isHighSurrogate())
        return kept_;
    char32_t code = c.unicode();
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        code = QChar::surrogateToUcs4(c, text[at + 1]);
    run_ = isMark(code) ? run_ + 1 : 0;
    kept_ = run_ <= MaxMarks;
    return kept_;
}

void MarkRunLimit::cut(QString &text)
{
    qsizetype out = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (keep(text, i))
            text[out++] = text[i];
    }
    text.truncate(out);
}

} // namespace qm
