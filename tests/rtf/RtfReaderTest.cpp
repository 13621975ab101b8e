// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfReader.h"

#include "DocumentDescription.h"
#include "LayoutBounds.h"
#include "ProgressiveBomb.h"
#include "RtfFontBudget.h"
#include "RtfFontTable.h"
#include "RtfKeywords.h"
#include "RtfPictures.h"

#include <QFont>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QtTest>
#include <cctype>
#include <random>

using qmtest::Describe;

namespace {

qm::BytesView view(const QByteArray &bytes)
{
    return qm::BytesView(bytes.constData(), std::size_t(bytes.size()));
}

QByteArray repeated(const char *piece, int count)
{
    return QByteArray(piece).repeated(count);
}

// {\pict<words> <hex of data>}
QByteArray hexPicture(const char *words, const QByteArray &data)
{
    return QByteArray("{\\pict") + words + ' ' + data.toHex() + '}';
}

QByteArray binaryPicture(const char *words, const QByteArray &data)
{
    return QByteArray("{\\pict") + words + "\\bin" + QByteArray::number(data.size()) + ' ' + data +
           '}';
}

// A JPEG whose header claims a large picture but whose data stops early: it fails to
// decode only after the work of a large one has begun.
QByteArray largeDamagedJpeg()
{
    QByteArray jpeg = qmtest::JpegOf(QSize(16, 8), Qt::blue);
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    const char side[] = {char(8000 >> 8), char(8000 & 0xff)};
    jpeg.replace(frame + 5, 2, side, 2);
    jpeg.replace(frame + 7, 2, side, 2);
    return jpeg.left(jpeg.size() - 8);
}

QByteArray inRtf(const QByteArray &body)
{
    return "{\\rtf1\\ansi " + body + '}';
}

void addRow(const char *name, const QByteArray &rtf, const QString &expected)
{
    QTest::newRow(name) << rtf << expected;
}

// Font entries 0 to count - 1, each of a family of its own.
QByteArray manyFonts(std::size_t count)
{
    QByteArray table;
    for (std::size_t i = 0; i < count; ++i)
        table += "{\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";}";
    return table;
}

void descriptionColumns()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
}

} // namespace

class RtfReaderTest : public QObject
{
    Q_OBJECT

private:
    void compareDescription()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, expected);
        QTextDocument document;
        QVERIFY(qm::ReadRtf(view(rtf), document));
        QCOMPARE(Describe(document), expected);
    }

private Q_SLOTS:
    void text_data();
    void text() { compareDescription(); }
    void controlWordEnds_data();
    void controlWordEnds() { compareDescription(); }
    void writersShapes_data();
    void writersShapes();
    void unknownWordsOfEitherCaseLeaveTheText();
    void codePages_data();
    void codePages() { compareDescription(); }
    void unicode_data();
    void unicode() { compareDescription(); }
    void skippedDestinations_data();
    void skippedDestinations() { compareDescription(); }
    void characterFormats_data();
    void characterFormats() { compareDescription(); }
    void raisedText_data();
    void raisedText() { compareDescription(); }
    void underlineKinds_data();
    void underlineKinds() { compareDescription(); }
    void paragraphFormats_data();
    void paragraphFormats() { compareDescription(); }
    void pictures_data();
    void pictures() { compareDescription(); }
    void malformed_data();
    void malformed() { compareDescription(); }

    void picturesKeepTheirPixels_data();
    void picturesKeepTheirPixels();
    void notRichTextLeavesTheDocument_data();
    void notRichTextLeavesTheDocument();
    void fontsPastTheBoundTakeTheNearestInUse_data();
    void fontsPastTheBoundTakeTheNearestInUse();
    void keepsTheCallersDefaultFont();
    void replacesThePreviousContent();
    void largeDocumentsKeepAllText_data();
    void largeDocumentsKeepAllText();
    void textPastWhatAPaneShowsIsCut();
};

void RtfReaderTest::text_data()
{
    descriptionColumns();
    addRow("plain text", R"({\rtf1\ansi Hello, world.})", QStringLiteral("Hello, world."));
    addRow("paragraph, line and tab", R"({\rtf1 one\par two\line three\tab four})",
           QStringLiteral("one\ntwo\u2028three\tfour"));
    addRow("line ends in the markup are not text", "{\\rtf1 one\r\ntwo\nthree\rfour}",
           QStringLiteral("onetwothreefour"));
    addRow("a backslash before a line end is a paragraph", "{\\rtf1 a\\\r\nb\\\nc}",
           QStringLiteral("a\nb\nc"));
    addRow("one space ends a word, the next is text", R"({\rtf1\b0 x\b0  y})",
           QStringLiteral("x y"));
    addRow("control symbols", R"({\rtf1 a\{b\}c\\d\~e\_f\-g})",
           QStringLiteral("a{b}c\\d\u00A0e\u2011f\u00ADg"));
    addRow("symbol words", R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
           QStringLiteral("\u2014\u2013\u2022\u2018\u2019\u201C\u201D"));
    addRow("table cells and rows", R"({\rtf1\trowd\intbl a\cell b\cell\row c})",
           QStringLiteral("a\tb\t\nc"));
    addRow("unknown words are ignored", R"({\rtf1\viewkind4\nosuchword12 a\lang2052 b})",
           QStringLiteral("ab"));
    addRow("hidden text", R"({\rtf1 a{\v b}c\v d\v0 e})", QStringLiteral("ace"));
    addRow("nothing after the document's group", R"({\rtf1 a}b)", QStringLiteral("a"));
}

// A control word is letters of either case, then a parameter of digits with an optional
// minus sign; one space after it belongs to it, any other character is what follows.
void RtfReaderTest::controlWordEnds_data()
{
    descriptionColumns();
    addRow("upper-case letters belong to the word", R"({\rtf1 a\tabB\tB c})", QStringLiteral("ac"));
    addRow("upper-case letters after a known word", R"({\rtf1\b ON\b0 OFF})",
           QStringLiteral("{b:ON}OFF"));
    addRow("a word is known in its own case only", R"({\rtf1 a\B1 b\b c})",
           QStringLiteral("ab{b:c}"));
    addRow("text right after the parameter", R"({\rtf1\fs20X\fs30 Y})",
           QStringLiteral("{pt=10:X}{pt=15:Y}"));
    addRow("a minus sign before digits is the parameter's", R"({\rtf1\ri-360 x})",
           QStringLiteral("[ri=-24]x"));
    addRow("a minus sign without digits is text", R"({\rtf1\b-x})", QStringLiteral("{b:-x}"));
    addRow("punctuation ends a word", R"({\rtf1\b;x\b0,y})", QStringLiteral("{b:;x},y"));
    addRow("a space after the parameter is part of the word", R"({\rtf1\fs20  x})",
           QStringLiteral("{pt=10: x}"));
}

// Fragments as word processors write them, and the text a reader sees in each.
void RtfReaderTest::writersShapes_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("a table row with its widths and cells")
        << QByteArray(
               R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\froman\fcharset0 Times New Roman;}})"
               "\r\n"
               R"(\trowd \irow0\irowband0\ltrrow\ts11\trgaph108\trleft-108\trftsWidth3\trwWidth9015)"
               R"(\trftsWidthB3\trftsWidthA3\trautofit1\trpaddl108\trpaddr108\trpaddfl3\trpaddft3)"
               R"(\trpaddfb3\trpaddfr3\tblind0\tblindtype3 \clvertalt\clbrdrt\brdrs\brdrw4 )"
               R"(\clbrdrl\brdrs\brdrw4 \cltxlrtb\clftsWidth3\clwWidth4530\clshdrawnil \cellx4422)"
               R"(\clvertalt\cltxlrtb\clftsWidth3\clwWidth4485\clshdrawnil \cellx8907)"
               "\r\n"
               R"(\pard\plain \ltrpar\ql \li0\ri0\widctlpar\intbl\wrapdefault\aspalpha\aspnum)"
               R"(\faauto\adjustright\rin0\lin0\yts11 \f0\fs22 {\insrsid1 Name\cell Value\cell })"
               R"(\pard\plain \ltrpar\ql \li0\ri0\sa160\sl259\slmult1\widctlpar\intbl\rin0\lin0 )"
               R"({\insrsid1 \trowd \irow0\irowband0\ltrrow\ts11\trgaph108\trleft-108)"
               R"(\trftsWidth3\trwWidth9015 \clvertalt\cltxlrtb\clftsWidth3\clwWidth4530)"
               R"(\clshdrawnil \cellx4422\clvertalt\cltxlrtb\clftsWidth3\clwWidth4485\clshdrawnil)"
               R"( \cellx8907\row }\pard\plain After the table.})")
        << QStringLiteral("Name\tValue\t\nAfter the table.");
    QTest::newRow("a header with math properties")
        << QByteArray(
               R"({\rtf1\ansi\ansicpg1252\deff0\nouicompat\deflang1033{\fonttbl{\f0\fnil\fcharset0 Calibri;}})"
               "\r\n"
               R"({\*\generator Riched20 10.0.19041}{\*\mmathPr\mmathFont34\mbrkBin0\mbrkBinSub0)"
               R"(\msmallFrac0\mdispDef1\mlMargin0\mrMargin0\mdefJc1\mwrapIndent1440\mintLim0)"
               R"(\mnaryLim1}\viewkind4\uc1 )"
               "\r\n"
               R"(\pard\sa200\sl276\slmult1\f0\fs22\lang9 Text of the letter.\par)"
               "\r\n}")
        << QStringLiteral("Text of the letter.\n");
    QTest::newRow("math properties without a star")
        << QByteArray(R"({\rtf1{\mmathPr\mdispDef1\mwrapIndent1440 }Text})")
        << QStringLiteral("Text");
    QTest::newRow("a list with level and bullet text")
        << QByteArray(
               R"({\rtf1\ansi\deff0{\fonttbl{\f0\fnil\fcharset0 Calibri;}{\f1\fnil\fcharset2 Symbol;}})"
               "\r\n"
               R"({\*\pnseclvl1\pnucrm\pnstart1\pnindent720\pnhang {\pntxta .}})"
               R"({\*\pnseclvl5\pndec\pnstart1\pnindent720\pnhang {\pntxtb (}{\pntxta )}})"
               "\r\n"
               R"({\pntext\f1\'B7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'B7}})"
               R"(\fi-360\li720\sa200\sl276\slmult1\f0\fs22 First item\par)"
               "\r\n"
               R"({\pntext\f1\'B7\tab}Second item})")
        << QStringLiteral("\u00B7\tFirst item\n\u00B7\tSecond item");
    QTest::newRow("mixed case, the space ends it")
        << QByteArray(R"({\rtf1 a\fooBar b})") << QStringLiteral("ab");
    QTest::newRow("mixed case with a number")
        << QByteArray(R"({\rtf1 a\FooBar12 b})") << QStringLiteral("ab");
    QTest::newRow("mixed case with a negative number, a second space is text")
        << QByteArray(R"({\rtf1 a\fOO-3  b})") << QStringLiteral("a b");
    QTest::newRow("mixed case ended by punctuation")
        << QByteArray(R"({\rtf1 a\XyZ,b})") << QStringLiteral("a,b");
    QTest::newRow("capitals with a number, then punctuation")
        << QByteArray(R"({\rtf1 a\ABC7.b})") << QStringLiteral("a.b");
    QTest::newRow("a known word with capitals after it is another word")
        << QByteArray(R"({\rtf1 a\parX b})") << QStringLiteral("ab");
    QTest::newRow("mixed case between escapes and \\u")
        << QByteArray(R"({\rtf1 caf\'e9\NewWord1 \u8364?})") << QStringLiteral("caf\u00E9\u20AC");
    QTest::newRow("mixed case as the fallback of \\u")
        << QByteArray(R"({\rtf1 \u8364\EuroSign x})") << QStringLiteral("\u20ACx");
}

void RtfReaderTest::writersShapes()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument document;
    QVERIFY(qm::ReadRtf(view(rtf), document));
    QCOMPARE(document.toPlainText(), text);
}

// Unknown words of generated letters of both cases, with and without a number and the
// space, between pieces of text: the text alone is shown.
void RtfReaderTest::unknownWordsOfEitherCaseLeaveTheText()
{
    std::mt19937 random(25);
    const auto pick = [&random](std::string_view from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    const auto chance = [&random] { return std::uniform_int_distribution<int>(0, 1)(random); };
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view TextBytes = "abcXYZ019 .,;:!?()-'\"";
    constexpr std::string_view NotWordBytes = ".,;:!?()'\"";
    for (int document = 0; document < 300; ++document) {
        QByteArray rtf = "{\\rtf1\\ansi ";
        QString text;
        for (int piece = 0; piece < 20; ++piece) {
            QByteArray word;
            const int length = std::uniform_int_distribution<int>(1, 12)(random);
            for (int i = 0; i < length; ++i)
                word += pick(Letters);
            const qsizetype capital = qsizetype(random() % std::size_t(length));
            word[capital] = char(std::toupper(static_cast<unsigned char>(word[capital])));
            if (qm::LookUpKeyword(word.toStdString()).group != qm::KeywordGroup::Unknown)
                continue;
            rtf += '\\' + word;
            if (chance())
                rtf += (chance() ? "-" : "") + QByteArray::number(random() % 100000);
            const bool spaced = chance();
            QByteArray after(1, spaced ? pick(TextBytes) : pick(NotWordBytes));
            for (int i = std::uniform_int_distribution<int>(0, 8)(random); i > 0; --i)
                after += pick(TextBytes);
            rtf += (spaced ? " " : "") + after;
            text += QString::fromLatin1(after);
        }
        rtf += '}';
        QTextDocument shown;
        QVERIFY(qm::ReadRtf(view(rtf), shown));
        QVERIFY2(shown.toPlainText() == text, rtf.constData());
    }
}

void RtfReaderTest::codePages_data()
{
    descriptionColumns();
    addRow("1252 by default", R"({\rtf1\ansi caf\'e9 \'93q\'94})",
           QStringLiteral("caf\u00E9 \u201Cq\u201D"));
    addRow("GBK through the document code page", R"({\rtf1\ansi\ansicpg936 \'d6\'d0\'ce\'c4})",
           QStringLiteral("中文"));
    addRow("GBK through the default font's charset",
           R"({\rtf1\ansi\deff0{\fonttbl{\f0\fnil\fcharset134 SimSun;}}\'d6\'d0\'ce\'c4})",
           QStringLiteral("中文"));
    addRow("GBK through the current font's charset",
           R"({\rtf1\ansi{\fonttbl{\f1\fnil\fcharset134 SimSun;}}\f1 \'d6\'d0})",
           QStringLiteral("{f=SimSun:中}"));
    addRow("a character split over escapes on two lines",
           "{\\rtf1\\ansicpg936 \\'d6\r\n\\'d0\\'ce\n\\'c4}", QStringLiteral("中文"));
    addRow("escaped lead byte, raw trail byte", R"({\rtf1\ansicpg936 \'b0a})",
           QStringLiteral("癮"));
    addRow("escaped trail byte that is a backslash", R"({\rtf1\ansicpg936 \'d5\\})",
           QStringLiteral("誠"));
    addRow("raw double-byte text", "{\\rtf1\\ansicpg936 \xd6\xd0\xce\xc4}", QStringLiteral("中文"));
    addRow("raw trail bytes that look like markup", "{\\rtf1\\ansicpg936 \xd5\\\xd5{\xd5}}",
           QStringLiteral("誠調諁"));
    addRow("Shift-JIS trail byte that looks like a backslash",
           "{\\rtf1{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 \x83\\\\'82\\'a0}",
           QStringLiteral("{f=MS Mincho:ソあ}"));
    addRow(
        "the font's code page, not the document's",
        R"({\rtf1\ansi\ansicpg936{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fnil\fcharset134 SimSun;}}\f0 caf\'e9\f1 \'d6\'d0})",
        QStringLiteral("{f=Arial:caf\u00E9}{f=SimSun:中}"));
    addRow("charset 1 follows the document",
           R"({\rtf1\ansicpg936{\fonttbl{\f0\fcharset1 X;}}\f0 \'d6\'d0})",
           QStringLiteral("{f=X:中}"));
    addRow("code page of the font given by \\cpg",
           R"({\rtf1{\fonttbl{\f0\cpg936 X;}}\f0 \'d6\'d0})", QStringLiteral("{f=X:中}"));
    addRow("Big5", R"({\rtf1{\fonttbl{\f0\fcharset136 X;}}\f0 \'a4\'a4})",
           QStringLiteral("{f=X:中}"));
    addRow("Unified Hangul", R"({\rtf1{\fonttbl{\f0\fcharset129 X;}}\f0 \'b0\'a1})",
           QStringLiteral("{f=X:가}"));
    addRow("Cyrillic", R"({\rtf1{\fonttbl{\f0\fcharset204 X;}}\f0 \'c0})",
           QStringLiteral("{f=X:\u0410}"));
    addRow("Greek", R"({\rtf1{\fonttbl{\f0\fcharset161 X;}}\f0 \'e1})",
           QStringLiteral("{f=X:\u03B1}"));
    addRow("the group restores the font's code page",
           R"({\rtf1\ansicpg936{\fonttbl{\f0\fcharset0 A;}}{\f0 \'e9}\'d6\'d0})",
           QStringLiteral("{f=A:\u00E9}中"));
    addRow("past the most families, a font keeps its code page but not its family",
           "{\\rtf1{\\fonttbl" + manyFonts(qm::RtfFontTable::MaxFamilies) +
               "{\\f9999\\fcharset134 Late;}}\\f0 a\\f9999 \\'d6\\'d0}",
           QStringLiteral("{f=F0:a}中"));
    addRow("an unknown code page reads as 1252", R"({\rtf1\ansicpg77777 \'e9})",
           QStringLiteral("\u00E9"));
    addRow("a lone lead byte is a replacement character", R"({\rtf1\ansicpg936 a\'d6}b})",
           QStringLiteral("a\uFFFD"));

    // The lowest and the highest lead byte, with the trail bytes that are markup on their own.
    addRow("lowest lead byte, raw trail bytes that look like markup",
           "{\\rtf1\\ansicpg936 \x81\\\x81{\x81}x}", QStringLiteral("乗亄亇x"));
    addRow("lowest lead byte, escaped trail bytes that look like markup",
           R"({\rtf1\ansicpg936 \'81\'5c\'81\'7b\'81\'7dx})", QStringLiteral("乗亄亇x"));
    addRow("lowest lead byte escaped, the trail an escaped backslash",
           R"({\rtf1\ansicpg936 \'81\\x})", QStringLiteral("乗x"));
    addRow("highest lead byte, raw trail bytes that look like markup",
           "{\\rtf1\\ansicpg936 \xfe\\\xfe{\xfe}x}", QStringLiteral("\uE821\uE840\uE842x"));
    addRow("highest lead byte, escaped trail bytes that look like markup",
           R"({\rtf1\ansicpg936 \'fe\'5c\'fe\'7b\'fe\'7dx})",
           QStringLiteral("\uE821\uE840\uE842x"));
    addRow("highest lead byte escaped, the trail an escaped brace", R"({\rtf1\ansicpg936 \'fe\{x})",
           QStringLiteral("\uE840x"));
}

void RtfReaderTest::unicode_data()
{
    descriptionColumns();
    const QByteArray twentySigns = QByteArray("\\u3262?").repeated(20);
    addRow("combining marks after a paragraph end are a run of their own",
           "{\\rtf1 " + twentySigns + "\\par " + twentySigns + "}",
           QString(20, u'\u0CBE') + u'\n' + QString(20, u'\u0CBE'));
    addRow("\\u with its fallback skipped", R"({\rtf1 \u20013?\u25991?})", QStringLiteral("中文"));
    addRow("negative \\u", R"({\rtf1 \u-244?})", QStringLiteral("\uFF0C"));
    addRow("\\uc2 skips two escaped bytes", R"({\rtf1\uc2 \u20013\'d6\'d0x})",
           QStringLiteral("中x"));
    addRow("\\uc0 skips nothing", R"({\rtf1\uc0\u20013 x})", QStringLiteral("中x"));
    addRow("\\uc belongs to its group", R"({\rtf1 {\uc2\u20013 ab}\u20013 ab})",
           QStringLiteral("中中b"));
    addRow("skipping ends at a brace", R"({\rtf1\uc3\u20013{x}y})", QStringLiteral("中xy"));
    addRow("a control word counts as one fallback character", R"({\rtf1\u8220\ldblquote x})",
           QStringLiteral("\u201Cx"));
    addRow("a surrogate pair", R"({\rtf1 \u-10179?\u-8694?})", QStringLiteral("😊"));
    addRow("a code point above U+FFFF", R"({\rtf1 \u128522?})", QStringLiteral("😊"));
    addRow("\\u in a font name",
           R"({\rtf1{\fonttbl{\f0\fnil\fcharset134 \u23435?\u20307?;}}\f0 x})",
           QStringLiteral("{f=宋体:x}"));
    addRow("\\upr shows its Unicode part", R"({\rtf1{\upr{ansi}{\*\ud{uni}}}})",
           QStringLiteral("uni"));
}

void RtfReaderTest::skippedDestinations_data()
{
    descriptionColumns();
    addRow("unknown \\* destination", R"({\rtf1 a{\*\foo hidden{\b more}}b})",
           QStringLiteral("ab"));
    addRow("known \\* destination", R"({\rtf1 a{\*\bkmkstart mark}b})", QStringLiteral("ab"));
    addRow("style sheet", R"({\rtf1{\stylesheet{\s0 Normal;}{\s1 heading 1;}}a})",
           QStringLiteral("a"));
    addRow("document information", R"({\rtf1{\info{\title T}{\author A}}a})", QStringLiteral("a"));
    addRow("headers and footers", R"({\rtf1{\header H}{\headerl L}{\footerr F}a})",
           QStringLiteral("a"));
    addRow("font and colour tables", R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1;}a})",
           QStringLiteral("a"));
    addRow("a field shows its result",
           R"({\rtf1{\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt link}}})",
           QStringLiteral("link"));
    addRow("field instructions without \\*", R"({\rtf1{\field{\fldinst PAGE}{\fldrslt 1}}})",
           QStringLiteral("1"));
    addRow("list text shown, numbering skipped",
           R"({\rtf1{\*\pn\pnlvlblt{\pntxtb B}}{\pntext\'b7\tab}item})",
           QStringLiteral("\u00B7\titem"));
    addRow("list text", R"({\rtf1{\listtext 1.\tab}item})", QStringLiteral("1.\titem"));
    addRow("list tables", R"({\rtf1{\*\listtable{\list{\listlevel{\leveltext one;}}}}a})",
           QStringLiteral("a"));
    addRow("an object's data, not its result",
           R"({\rtf1{\object\objemb{\*\objclass Paint}{\*\objdata 0102}{\result r}}})",
           QStringLiteral("r"));
    addRow(
        "theme, style and revision tables",
        R"({\rtf1{\*\themedata 01}{\*\colorschememapping 02}{\*\latentstyles x}{\*\datastore 03}{\*\xmlnstbl y}{\*\rsidtbl \rsid1}{\*\generator G;}a})",
        QStringLiteral("a"));
    addRow("binary data of a skipped group is not markup", "{\\rtf1{\\*\\foo\\bin3 }}{}a}",
           QStringLiteral("a"));
}

void RtfReaderTest::characterFormats_data()
{
    descriptionColumns();
    addRow("bold on and off", R"({\rtf1 a\b b\b0 c\b1 d})", QStringLiteral("a{b:b}c{b:d}"));
    addRow("formats restored at the end of each group", R"({\rtf1 {\i i{\ul u{\strike s}}}n})",
           QStringLiteral("{i:i}{i u:u}{i u s:s}n"));
    addRow("underline off", R"({\rtf1\ul a\ulnone b\ul c\ul0 d})", QStringLiteral("{u:a}b{u:c}d"));
    addRow("\\plain", R"({\rtf1\b\i\ul\strike\fs40 a\plain b})",
           QStringLiteral("{b i u s pt=20:a}b"));
    addRow("font size in half points", R"({\rtf1\fs18 a\fs31 b\fs c})",
           QStringLiteral("{pt=9:a}{pt=15.5:b}{pt=12:c}"));
    addRow(
        "colours",
        R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green128\blue0;}\cf1 r\cf0 a\cb2 g\cb0\highlight1 h})",
        QStringLiteral("{fg=#ff0000:r}a{bg=#008000:g}{bg=#ff0000:h}"));
    addRow(
        "highlight over shading",
        R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green128\blue0;}\cb2\highlight1 x\highlight0 y})",
        QStringLiteral("{bg=#ff0000:x}{bg=#008000:y}"));
    addRow("automatic and missing colours",
           R"({\rtf1{\colortbl\red9\green9\blue9;;\red255\green0\blue0;}\cf1 a\cf3 b\cf2 c})",
           QStringLiteral("ab{fg=#ff0000:c}"));
    addRow(
        "fonts by number",
        R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1\fnil\fcharset134 \'cb\'ce\'cc\'e5;}}\f0 a\f1 b})",
        QStringLiteral("{f=Arial:a}{f=宋体:b}"));
    addRow("font entries without groups",
           R"({\rtf1{\fonttbl\f0\froman Times New Roman;\f1\fswiss Arial;}\f1 b})",
           QStringLiteral("{f=Arial:b}"));
    addRow(
        "a font entry's own destinations",
        R"({\rtf1{\fonttbl{\f0\fnil\fcharset134{\*\panose 02010600030101010101}\'cb\'ce\'cc\'e5{\*\falt SimSun};}}\f0 x})",
        QStringLiteral("{f=宋体:x}"));
    addRow("without \\f the default font", R"({\rtf1\deff0{\fonttbl{\f0 Arial;}}a})",
           QStringLiteral("a"));
    addRow("an unknown font number", R"({\rtf1{\fonttbl{\f0 Arial;}}\f9 a})", QStringLiteral("a"));
    addRow("fonts of every family, size and style",
           R"({\rtf1{\fonttbl{\f0 Alpha;}{\f1 Beta;}}\f0\fs20 a\f1\b\i\fs30 b\plain c})",
           QStringLiteral("{pt=10 f=Alpha:a}{b i pt=15 f=Beta:b}c"));
}

// Each kind shows in the nearest line Qt draws, and \ulnone and \ul0 end it.
void RtfReaderTest::raisedText_data()
{
    descriptionColumns();
    addRow("superscript and subscript", R"({\rtf1 a\super b\sub c\nosupersub d})",
           QStringLiteral("a{super:b}{sub:c}d"));
    addRow("raised and lowered", R"({\rtf1 a\up6 b\dn6 c\up0 d\dn e})",
           QStringLiteral("a{up:b}{dn:c}d{dn:e}"));
    addRow("\\plain and groups end both", R"({\rtf1 {\super\up4 a}b\sub c\plain d})",
           QStringLiteral("{super up:a}b{sub:c}d"));
}

void RtfReaderTest::underlineKinds_data()
{
    descriptionColumns();
    const std::pair<const char *, const char *> kinds[] = {
        {"ul", "u"},
        {"uld", "u.dot"},
        {"uldash", "u.dash"},
        {"uldashd", "u.dashdot"},
        {"uldashdd", "u.dashdotdot"},
        {"uldb", "u"},
        {"ulth", "u"},
        {"ulw", "u"},
        {"ulwave", "u.wave"},
        {"ulhwave", "u.wave"},
        {"ululdbwave", "u.wave"},
        {"ulthd", "u.dot"},
        {"ulldash", "u.dash"},
        {"ulthdash", "u.dash"},
        {"ulthdashd", "u.dashdot"},
        {"ulthdashdd", "u.dashdotdot"},
        {"ulthldash", "u.dash"},
    };
    for (const auto &[word, tag] : kinds) {
        const QByteArray w(word);
        const QString t = QString::fromLatin1(tag);
        QTest::newRow(word) << "{\\rtf1 a\\" + w + " b\\ulnone c\\" + w + " d\\ul0 e}"
                            << QStringLiteral("a{%1:b}c{%1:d}e").arg(t);
    }
    addRow("a kind switched off by its own word", R"({\rtf1\uldb a\uldb0 b})",
           QStringLiteral("{u:a}b"));
    addRow("the group ends it", R"({\rtf1{\ulwave a}b})", QStringLiteral("{u.wave:a}b"));
}

void RtfReaderTest::paragraphFormats_data()
{
    descriptionColumns();
    addRow("alignment", R"({\rtf1\qc c\par\qr r\par\qj j\par\ql l})",
           QStringLiteral("[center]c\n[right]r\n[justify]j\nl"));
    addRow("indents in twips", R"({\rtf1\li600\ri300\fi-150 a})",
           QStringLiteral("[li=40 ri=20 fi=-10 tabs=L10,L18,L66…]a"));
    addRow("space before and after", R"({\rtf1\sb300\sa150 a})", QStringLiteral("[sb=20 sa=10]a"));
    addRow("line spacing at least", R"({\rtf1\sl360 a})", QStringLiteral("[lh>=24]a"));
    addRow("line spacing exactly", R"({\rtf1\sl-300 a})", QStringLiteral("[lh=20]a"));
    addRow("line spacing as a multiple", R"({\rtf1\sl480\slmult1 a\par\sl360\slmult0 b})",
           QStringLiteral("[lh=200%]a\n[lh>=24]b"));
    addRow("single line spacing", R"({\rtf1\sl480\slmult1 a\par\sl0 b\par\sl480\pard c})",
           QStringLiteral("[lh=200%]a\nb\nc"));
    addRow("\\pard resets", R"({\rtf1\qc\li300 a\par\pard b})",
           QStringLiteral("[center li=20 tabs=L28,L76,L124…]a\nb"));
    addRow("a paragraph takes the format in force at its end", R"({\rtf1 a\qc\par\pard b\qr})",
           QStringLiteral("[center]a\n[right]b"));
    addRow("paragraph formats belong to their group", R"({\rtf1{\qc a\par}b})",
           QStringLiteral("[center]a\nb"));
    // Qt measures stops from the first line's start; then come the default stops.
    addRow("a hanging indent is a stop", R"({\rtf1\fi-360\li360 \bullet\tab a})",
           QStringLiteral("[li=24 fi=-24 tabs=L24,L48,L96…]\u2022\ta"));
    addRow("stops from the first line's start", R"({\rtf1\li720\tx1440\tqr\tx2880 a})",
           QStringLiteral("[li=48 tabs=L48,R144,L192…]a"));
    addRow("centred and decimal stops", R"({\rtf1\tqc\tx1000\tqdec\tx2000 a})",
           QStringLiteral("[tabs=C66.6667,D133.333,L144…]a"));
    addRow("stops sorted", R"({\rtf1\tx2000\tx1000 a})",
           QStringLiteral("[tabs=L66.6667,L133.333,L144…]a"));
    addRow("\\pard clears the stops", R"({\rtf1\tx1000 a\par\pard b})",
           QStringLiteral("[tabs=L66.6667,L96,L144…]a\nb"));
    addRow("default stops from \\deftab", R"({\rtf1\deftab360\li100 a})",
           QStringLiteral("[li=6.66667 tabs=L17.3333,L41.3333,L65.3333…]a"));
    addRow("no stops where the document's own line up", R"({\rtf1\li720\fi720 a})",
           QStringLiteral("[li=48 fi=48]a"));
}

void RtfReaderTest::pictures_data()
{
    descriptionColumns();
    const QByteArray png = qmtest::PngOf(QSize(8, 4), Qt::red);
    const QByteArray jpeg = qmtest::JpegOf(QSize(16, 8), Qt::blue);
    addRow("PNG at its own size", inRtf("a" + hexPicture("\\pngblip", png) + "b"),
           QStringLiteral("a<img 8x4>b"));
    addRow("PNG at its goal size", inRtf(hexPicture("\\picwgoal600\\pichgoal300\\pngblip", png)),
           QStringLiteral("<img 40x20>"));
    addRow("goal size and scale",
           inRtf(hexPicture("\\picwgoal600\\pichgoal300\\picscalex50\\picscaley200\\pngblip", png)),
           QStringLiteral("<img 20x40>"));
    addRow("own size and scale", inRtf(hexPicture("\\picscalex200\\pngblip", png)),
           QStringLiteral("<img 16x4>"));
    addRow("JPEG in hex", inRtf(hexPicture("\\jpegblip", jpeg)), QStringLiteral("<img 16x8>"));
    addRow("JPEG in binary", inRtf(binaryPicture("\\jpegblip", jpeg)),
           QStringLiteral("<img 16x8>"));
    QByteArray spaced = png.toHex();
    for (qsizetype at = spaced.size() - 7; at > 0; at -= 7)
        spaced.insert(at, at % 2 ? "\r\n" : " ");
    addRow("hex digits across lines and spaces", inRtf("{\\pict\\pngblip " + spaced + "}"),
           QStringLiteral("<img 8x4>"));
    addRow("the picture of a shape, not its fallback",
           inRtf("a{\\*\\shppict" + hexPicture("{\\*\\picprop x}\\pngblip", png) +
                 "}{\\nonshppict" + hexPicture("\\wmetafile8", png) + "}b"),
           QStringLiteral("a<img 8x4>b"));
    addRow("metafiles and bitmaps are skipped",
           inRtf("a" + hexPicture("\\wmetafile8", png) + hexPicture("\\emfblip", png) +
                 hexPicture("\\dibitmap0", png) + "b"),
           QStringLiteral("ab"));
    addRow("damaged PNG", inRtf("a" + hexPicture("\\pngblip", png.left(png.size() / 2)) + "b"),
           QStringLiteral("ab"));
    addRow("damaged JPEG", inRtf("a" + hexPicture("\\jpegblip", jpeg.left(jpeg.size() / 2)) + "b"),
           QStringLiteral("ab"));
    addRow("JPEG data said to be PNG", inRtf("a" + hexPicture("\\pngblip", jpeg) + "b"),
           QStringLiteral("ab"));
    addRow("PNG data said to be JPEG", inRtf("a" + hexPicture("\\jpegblip", png) + "b"),
           QStringLiteral("ab"));
    addRow("a PNG 8000 pixels wide",
           inRtf(hexPicture("\\pngblip", qmtest::PngOf(QSize(8000, 1), Qt::red))),
           QStringLiteral("<img 8000x1>"));
    addRow("a PNG over 8000 pixels wide",
           inRtf("a" + hexPicture("\\pngblip", qmtest::PngOf(QSize(8001, 1), Qt::red))),
           QStringLiteral("a"));
    addRow("damaged pictures count against the number shown",
           inRtf(hexPicture("\\pngblip", "damaged").repeated(1000) + "a" +
                 hexPicture("\\pngblip", png)),
           QStringLiteral("a"));
    addRow("damaged pictures spend the pixels their header gives",
           inRtf(hexPicture("\\jpegblip", largeDamagedJpeg()).repeated(2) + "a" +
                 hexPicture("\\pngblip", png)),
           QStringLiteral("a"));
    addRow("a JPEG over 8000 pixels high",
           inRtf("a" + hexPicture("\\jpegblip", qmtest::JpegOf(QSize(1, 8001), Qt::red))),
           QStringLiteral("a"));
    // Each some seven million blocks decoded over its scans: one fits the document's work.
    const std::string bomb = qmtest::ProgressiveBomb(700, 999);
    const QByteArray costly(bomb.data(), qsizetype(bomb.size()));
    addRow("pictures past the document's decoding work",
           inRtf(hexPicture("\\jpegblip", costly) + "a" + hexPicture("\\jpegblip", costly) + "b"),
           QStringLiteral("<img 700x700>ab"));
}

void RtfReaderTest::malformed_data()
{
    descriptionColumns();
    addRow("missing closing braces", R"({\rtf1 {\b a)", QStringLiteral("{b:a}"));
    addRow("an extra closing brace ends the document", R"({\rtf1 {a}} b})", QStringLiteral("a"));
    addRow("cut in a control word", R"({\rtf1 a\pa)", QStringLiteral("a"));
    addRow("cut after a backslash", "{\\rtf1 a\\", QStringLiteral("a"));
    addRow("cut in an escaped byte", R"({\rtf1\ansicpg936 a\'d)", QStringLiteral("a"));
    addRow("an escape without digits", R"({\rtf1 a\'zzb\'4})", QStringLiteral("azzb"));
    addRow("cut in picture data", R"({\rtf1 a{\pict\pngblip 89504e470d0a1a0a0000000d49)",
           QStringLiteral("a"));
    addRow("binary data past the end", R"({\rtf1 a{\pict\jpegblip\bin999 xyz)",
           QStringLiteral("a"));
    addRow("binary data in the text", R"({\rtf1 a\bin3 xyzb})", QStringLiteral("ab"));
    addRow("\\bin without a count", R"({\rtf1 a\bin b\bin-5 c})", QStringLiteral("abc"));
    addRow("huge font size", R"({\rtf1\fs99999999999999999999 a})", QStringLiteral("{pt=144:a}"));
    addRow("a font size past what the pane shows", R"({\rtf1\fs289 a})",
           QStringLiteral("{pt=144:a}"));
    addRow("a font size below a point", R"({\rtf1\fs1 a})", QStringLiteral("{pt=1:a}"));
    addRow("huge indents", R"({\rtf1\li-99999999999\ri2147483648 a})",
           QStringLiteral("[li=-2112 ri=2112]a"));
    addRow("huge colour index", R"({\rtf1{\colortbl;\red255;}\cf99999999999 a})",
           QStringLiteral("a"));
    addRow("huge \\uc", R"({\rtf1\uc99999999999\u20013 abc}d})", QStringLiteral("中"));
    addRow("negative \\uc", R"({\rtf1\uc-3\u20013 a})", QStringLiteral("中a"));
    addRow("control bytes in the text",
           QByteArray("{\\rtf1 a") + '\0' +
               "b\\'00\\'0d\\'0a\x01"
               "c}",
           QStringLiteral("abc"));
    addRow("paragraph separators and frame marks in \\u", R"({\rtf1 a\u8233?b\u-560?\u-4?c})",
           QStringLiteral("a\u2028b\uFFFD\uFFFDc"));
    addRow("100000 nested groups",
           "{\\rtf1 " + repeated("{", 100000) + "deep" + repeated("}", 100000) + " after}",
           QStringLiteral("deep after"));
    addRow("formats come back after very deep groups",
           "{\\rtf1 " + repeated("{", 300) + "\\b x" + repeated("}", 300) + " y}",
           QStringLiteral("{b:x} y"));
    addRow("unclosed deep groups", "{\\rtf1 " + repeated("{\\i ", 100000) + "z",
           QStringLiteral("{i:z}"));
}

void RtfReaderTest::picturesKeepTheirPixels_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("color");
    QTest::newRow("PNG") << inRtf(hexPicture("\\pngblip", qmtest::PngOf({3, 2}, Qt::red)))
                         << QSize(3, 2) << QColor(Qt::red);
    QTest::newRow("JPEG") << inRtf(hexPicture("\\jpegblip", qmtest::JpegOf({16, 8}, Qt::blue)))
                          << QSize(16, 8) << QColor(Qt::blue);
}

void RtfReaderTest::picturesKeepTheirPixels()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QSize, size);
    QFETCH(QColor, color);
    QTextDocument document;
    QVERIFY(qm::ReadRtf(view(rtf), document));
    const QTextFragment fragment = document.begin().begin().fragment();
    QVERIFY(fragment.charFormat().isImageFormat());
    const QString name = fragment.charFormat().toImageFormat().name();
    const QImage image =
        document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    QCOMPARE(image.size(), size);
    const QColor pixel = image.pixelColor(size.width() / 2, size.height() / 2);
    QVERIFY2(qAbs(pixel.red() - color.red()) < 8 && qAbs(pixel.green() - color.green()) < 8 &&
                 qAbs(pixel.blue() - color.blue()) < 8,
             qPrintable(pixel.name()));
}

void RtfReaderTest::notRichTextLeavesTheDocument_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain text") << QByteArray("plain text");
    QTest::newRow("cut header") << QByteArray("{\\rt");
    QTest::newRow("leading space") << QByteArray(" {\\rtf1 x}");
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF{\\rtf1 x}");
    QTest::newRow("capitals") << QByteArray("{\\RTF1 x}");
}

void RtfReaderTest::notRichTextLeavesTheDocument()
{
    QFETCH(QByteArray, content);
    QVERIFY(!qm::LooksLikeRtf(view(content)));
    QTextDocument document(QStringLiteral("before"));
    QVERIFY(!qm::ReadRtf(view(content), document));
    QCOMPARE(document.toPlainText(), QStringLiteral("before"));
}

// The bound filled with one family at sizes from 10 to 137.5 points, then one more run.
void RtfReaderTest::fontsPastTheBoundTakeTheNearestInUse_data()
{
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a font in use")
        << QByteArray(R"(\f0\fs100 y)") << QStringLiteral("{pt=50 f=Alpha:y}");
    QTest::newRow("a size past the bound takes the nearest size")
        << QByteArray(R"(\f0\fs19 y)") << QStringLiteral("{pt=10 f=Alpha:y}");
    QTest::newRow("a style past the bound takes the font without it")
        << QByteArray(R"(\f0\fs100\b\i y)") << QStringLiteral("{pt=50 f=Alpha:y}");
    QTest::newRow("a family past the bound takes the nearest font of another")
        << QByteArray(R"(\f1\fs101 y)") << QStringLiteral("{pt=50.5 f=Alpha:y}");
    QTest::newRow("the default font past the bound")
        << QByteArray(R"(\plain y)") << QStringLiteral("{pt=10 f=Alpha:y}");
}

void RtfReaderTest::fontsPastTheBoundTakeTheNearestInUse()
{
    QFETCH(QByteArray, last);
    QFETCH(QString, shown);
    QByteArray rtf = R"({\rtf1{\fonttbl{\f0 Alpha;}{\f1 Beta;}})";
    for (int halfPoints = 20; halfPoints < 20 + int(qm::RtfFontBudget::MaxFonts); ++halfPoints)
        rtf += "\\f0\\fs" + QByteArray::number(halfPoints) + " x";
    rtf += last + '}';
    QTextDocument document;
    QVERIFY(qm::ReadRtf(view(rtf), document));
    const QString described = Describe(document);
    QVERIFY2(described.endsWith(shown), qPrintable(described.right(80)));
}

void RtfReaderTest::keepsTheCallersDefaultFont()
{
    QTextDocument document;
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(13);
    document.setDefaultFont(font);
    const QByteArray rtf(R"({\rtf1\ansicpg936\deff0{\fonttbl{\f0\fcharset134 Arial;}}a\f0 b})");
    QVERIFY(qm::ReadRtf(view(rtf), document));
    QCOMPARE(document.defaultFont(), font);
    QCOMPARE(Describe(document), QStringLiteral("a{f=Arial:b}"));
}

void RtfReaderTest::replacesThePreviousContent()
{
    QTextDocument document;
    const QByteArray first =
        inRtf("{\\b old}" + hexPicture("\\pngblip", qmtest::PngOf({2, 2}, Qt::red)));
    QVERIFY(qm::ReadRtf(view(first), document));
    QVERIFY(qm::ReadRtf(view(inRtf("new")), document));
    QCOMPARE(Describe(document), QStringLiteral("new"));
    QVERIFY(!document.isUndoAvailable());
}

// Past the document's budgets text still comes in whole.
void RtfReaderTest::largeDocumentsKeepAllText_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("letters");
    QTest::newRow("150000 paragraphs") << "{\\rtf1 " + repeated("x\\par ", 150000) + "}" << 150000;
    QTest::newRow("400000 format changes")
        << "{\\rtf1 " + repeated("\\b x\\b0 x", 200000) + "}" << 400000;
    QTest::newRow("text after more pictures than a document shows")
        << inRtf(hexPicture("\\pngblip", qmtest::PngOf({1, 1}, Qt::red)).repeated(1200) + "x") << 1;
}

void RtfReaderTest::largeDocumentsKeepAllText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, letters);
    QTextDocument document;
    QVERIFY(qm::ReadRtf(view(rtf), document));
    QCOMPARE(document.toPlainText().count(u'x'), letters);
}

void RtfReaderTest::textPastWhatAPaneShowsIsCut()
{
    const QByteArray rtf = "{\\rtf1 " + QByteArray(qm::MaxLayoutCharacters + 10, 'x') + "\\par y}";
    QTextDocument document;
    QVERIFY(qm::ReadRtf(view(rtf), document));
    QCOMPARE(document.toPlainText().count(u'x'), qm::MaxLayoutCharacters);
    QCOMPARE(document.lastBlock().text(), qm::CutMark());
}

QTEST_MAIN(RtfReaderTest)
#include "RtfReaderTest.moc"
