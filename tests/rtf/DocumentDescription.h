// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QTextDocument;

namespace qmtest {

// A document as one string that a test can compare: paragraphs divided by "\n", each led
// by its paragraph format in brackets when it has one ("[center li=20]"), runs of text with
// character formats in braces ("{b pt=12:text}") and pictures as "<img WxH>". Only
// properties the document sets are listed.
QString Describe(const QTextDocument &document);

} // namespace qmtest
