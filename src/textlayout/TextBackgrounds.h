// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextFormat>

class QPainter;
class QRectF;
class QTextDocument;

namespace qm {

// The colour behind a character format's text, as tall as its own font rather than its
// whole line, which is where Qt would paint a format's background.
inline constexpr int TextBackgroundProperty = QTextFormat::UserProperty + 2;

// Paints the text backgrounds of the document's lines that meet `area`, in document
// coordinates; the text goes on top of them.
void PaintTextBackgrounds(QPainter &painter, const QTextDocument &document, const QRectF &area);

} // namespace qm
