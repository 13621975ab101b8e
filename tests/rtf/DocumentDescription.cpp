// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DocumentDescription.h"

#include "TextBackgrounds.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <utility>
#include <vector>

namespace qmtest {
namespace {

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString underline(QTextCharFormat::UnderlineStyle style)
{
    switch (style) {
    case QTextCharFormat::SingleUnderline:
        return QStringLiteral("u");
    case QTextCharFormat::DotLine:
        return QStringLiteral("u.dot");
    case QTextCharFormat::DashUnderline:
        return QStringLiteral("u.dash");
    case QTextCharFormat::DashDotLine:
        return QStringLiteral("u.dashdot");
    case QTextCharFormat::DashDotDotLine:
        return QStringLiteral("u.dashdotdot");
    case QTextCharFormat::WaveUnderline:
        return QStringLiteral("u.wave");
    default:
        return QStringLiteral("u.other");
    }
}

QStringList characterTags(const QTextCharFormat &format)
{
    QStringList tags;
    if (format.fontWeight() >= QFont::Bold)
        tags << QStringLiteral("b");
    if (format.fontItalic())
        tags << QStringLiteral("i");
    if (format.underlineStyle() != QTextCharFormat::NoUnderline)
        tags << underline(format.underlineStyle());
    if (format.fontStrikeOut())
        tags << QStringLiteral("s");
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        tags << QStringLiteral("super");
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        tags << QStringLiteral("sub");
    if (format.baselineOffset() != 0)
        tags << QString::fromLatin1(format.baselineOffset() > 0 ? "up" : "dn");
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        tags << QStringLiteral("fg=") + format.foreground().color().name();
    if (format.hasProperty(qm::TextBackgroundProperty))
        tags << QStringLiteral("bg=") +
                    format.property(qm::TextBackgroundProperty).value<QColor>().name();
    if (format.hasProperty(QTextFormat::FontPointSize))
        tags << QStringLiteral("pt=") + number(format.fontPointSize());
    if (format.hasProperty(QTextFormat::FontFamilies))
        tags << QStringLiteral("f=") + format.fontFamilies().toStringList().join(u',');
    return tags;
}

QString tabText(const QTextOption::Tab &tab)
{
    const char16_t kinds[] = {u'L', u'R', u'C', u'D'};
    return QChar(kinds[tab.type]) + number(tab.position);
}

// The first stops only: past the ones a paragraph sets come many default ones.
QString tabsTag(const QList<QTextOption::Tab> &tabs)
{
    constexpr qsizetype Shown = 3;
    QStringList shown;
    for (qsizetype i = 0; i < qMin(tabs.size(), Shown); ++i)
        shown << tabText(tabs[i]);
    return QStringLiteral("tabs=") + shown.join(u',') +
           (tabs.size() > Shown ? QStringLiteral("…") : QString());
}

QString lineHeightTag(const QTextBlockFormat &format)
{
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        return QStringLiteral("lh=%1%").arg(number(format.lineHeight()));
    case QTextBlockFormat::MinimumHeight:
        return QStringLiteral("lh>=") + number(format.lineHeight());
    case QTextBlockFormat::FixedHeight:
        return QStringLiteral("lh=") + number(format.lineHeight());
    default:
        return QStringLiteral("lh.other");
    }
}

QString paragraphTags(const QTextBlockFormat &format)
{
    QStringList tags;
    if (format.alignment() & Qt::AlignHCenter)
        tags << QStringLiteral("center");
    else if (format.alignment() & Qt::AlignRight)
        tags << QStringLiteral("right");
    else if (format.alignment() & Qt::AlignJustify)
        tags << QStringLiteral("justify");
    const std::pair<const char16_t *, double> margins[] = {
        {u"li=", format.leftMargin()},   {u"ri=", format.rightMargin()},
        {u"fi=", format.textIndent()},   {u"sb=", format.topMargin()},
        {u"sa=", format.bottomMargin()},
    };
    for (const auto &[name, value] : margins) {
        if (value != 0)
            tags << QString::fromUtf16(name) + number(value);
    }
    if (format.lineHeightType() != QTextBlockFormat::SingleHeight)
        tags << lineHeightTag(format);
    if (!format.tabPositions().isEmpty())
        tags << tabsTag(format.tabPositions());
    return tags.isEmpty() ? QString() : u'[' + tags.join(u' ') + u']';
}

struct Run
{
    QTextCharFormat format;
    QString text;
};

QString runText(const Run &run)
{
    if (run.format.isImageFormat()) {
        const QTextImageFormat image = run.format.toImageFormat();
        return QStringLiteral("<img %1x%2>")
            .arg(number(image.width()), number(image.height()))
            .repeated(run.text.size());
    }
    const QStringList tags = characterTags(run.format);
    if (tags.isEmpty())
        return run.text;
    return u'{' + tags.join(u' ') + u':' + run.text + u'}';
}

// Qt may keep neighbouring fragments of one format apart; they read as one run.
QString blockText(const QTextBlock &block)
{
    std::vector<Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!runs.empty() && runs.back().format == fragment.charFormat())
            runs.back().text += fragment.text();
        else
            runs.push_back({fragment.charFormat(), fragment.text()});
    }
    QString text;
    for (const Run &run : runs)
        text += runText(run);
    return text;
}

} // namespace

QString Describe(const QTextDocument &document)
{
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks << paragraphTags(block.blockFormat()) + blockText(block);
    return blocks.join(u'\n');
}

} // namespace qmtest
