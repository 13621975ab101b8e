// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace qm {

// Combining marks after one base character, at most. Text has a few; millions of them in a
// row, vowel signs without a letter above all, make the toolkit shape each one with a
// dotted circle of its own, for seconds, into one cluster that no line can break.
class MarkRunLimit
{
public:
    static constexpr int MaxMarks = 32;

    // Whether the UTF-16 unit at `at` stays, going through a text unit by unit; the marks of
    // a run past MaxMarks are left out, a surrogate pair kept or left out whole.
    bool keep(QStringView text, qsizetype at)
    {
        // Latin below the first combining marks at U+0300, and the unified ideographs: most
        // of a text, kept without looking up their category.
        const char16_t c = text[at].unicode();
        if (c < 0x300 || (c >= 0x3400 && c <= 0x9FFF)) {
            run_ = 0;
            kept_ = true;
            return true;
        }
        return keepLookingUp(text, at);
    }
    // Leaves those out of `text`, its runs going on from the text before.
    void cut(QString &text);

private:
    bool keepLookingUp(QStringView text, qsizetype at);

    int run_ = 0;
    bool kept_ = true; // of the unit before
};

} // namespace qm
