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

// CR LF and a lone CR each become LF, in one pass: the toolkit's replace moves the rest of
// the text at every CR LF it shortens, and millions of them took minutes.
QString withLineFeeds(QString text)
{
    QChar *const begin = text.data();
    const QChar *const end = begin + text.size();
    QChar *out = begin;
    for (const QChar *in = begin; in != end; ++in) {
        if (*in != u'\r')
            *out++ = *in;
        else if (in + 1 == end || in[1] != u'\n')
            *out++ = u'\n';
    }
    text.truncate(out - begin);
    return text;
}

} // namespace

QString DisplayText(BytesView gbk)
{
    return visible(DecodeGbk(gbk));
}

QString PaneText(BytesView gbk)
{
    return withLineFeeds(DisplayText(gbk));
}

QString MessageText(BytesView bytes)
{
    return visible(DecodeGb18030(bytes));
}

} // namespace qm
