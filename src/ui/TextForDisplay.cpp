// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextForDisplay.h"

#include "TextCodec.h"

namespace qm {
namespace {

QString visible(std::u16string text)
{
    QString s = QString::fromStdU16String(text);
    s.replace(QChar(u'\0'), QChar(u'\uFFFD'));
    return s;
}

} // namespace

QString DisplayText(BytesView gbk)
{
    return visible(DecodeGbk(gbk));
}

QString PaneText(BytesView gbk)
{
    QString text = DisplayText(gbk);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString MessageText(BytesView bytes)
{
    return visible(DecodeGb18030(bytes));
}

} // namespace qm
