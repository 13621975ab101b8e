// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileShapes.h"

#include "ArithmeticCmykJpeg.h"
#include "BoxText.h"
#include "CollectionLayout.h"
#include "DeviceNode.h"
#include "FifoWriter.h"
#include "HostileFiles.h"
#include "OpenWatch.h"
#include "ProgressiveBomb.h"
#include "RtfPictures.h"
#include "ShapeRun.h"

#include <QTextDocument>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qmtest {
namespace {

namespace layout = qm::layout;

const std::string Category = "ActiveX技术";
// Paths as functions: the layout's own constants are not there yet during static set-up.
std::string categoryIndex()
{
    return layout::RelativeUtf8(layout::CategoryIndex(Category));
}
std::string categoryDir()
{
    return fs::path(categoryIndex()).parent_path().string();
}
std::string itemFile()
{
    return layout::RelativeUtf8(layout::ItemFile(Category, "Item"));
}
std::string background()
{
    return layout::RelativeUtf8(layout::BackgroundPicture());
}
std::string message101()
{
    return layout::RelativeUtf8(layout::MessagePage("101"));
}
std::string docFolder()
{
    return fs::path(message101()).begin()->string();
}
const QString InitError = QStringLiteral("plain: 初始化错误");
const QString AccessDenied = QStringLiteral("error: File access denied.");
constexpr std::size_t FiftyMegabytes = 50u << 20;
constexpr std::size_t MegaByte = 1u << 20;
// Just below the largest item file the window loads.
constexpr std::size_t NearlySixteenMegabytes = (16u << 20) - 4096;
constexpr std::uintmax_t EightGigabytes = std::uintmax_t(8) << 30;
constexpr std::size_t PictureBombPeakBytes = 400u << 20;
// A 4096 x 4096 CMYK picture decodes into 64 MB of pixels through 128 MB of coefficients.
constexpr std::size_t CmykPicturesPeakBytes = 600u << 20;
const std::string OutsideText = "Outside text";

std::string forumPage(int n)
{
    return layout::RelativeUtf8(layout::ForumPage(n));
}

// Damage.

Damage file(const std::string &relative, const std::string &bytes)
{
    return [=](const Places &p) { p.collection.write(relative, bytes); };
}

// Big contents are made only when the shape is laid down, not when the table is built.
using Make = std::function<std::string()>;
Damage file(const std::string &relative, Make make)
{
    return [=](const Places &p) { p.collection.write(relative, make()); };
}

// A rich text item of `piece` repeated to nearly the largest item the window loads, after
// `header`.
std::string rtfText(const std::string &piece, const std::string &header = {})
{
    return "{\\rtf1" + header + ' ' + RepeatedUpTo(piece, NearlySixteenMegabytes) + "}";
}

// A message page of the question `body`, just below the largest page the window reads.
std::string messageOf(const std::string &piece)
{
    constexpr std::size_t NearlySixtyFourMegabytes = (64u << 20) - 4096;
    return "1\r\nh:<p>\r\n" + RepeatedUpTo(piece, NearlySixtyFourMegabytes);
}

// `count` tab stops, each a twip before the last, from the widest page's edge down.
std::string stopsPastThePane(int count)
{
    std::string stops;
    for (int i = 0; i < count; ++i)
        stops += "\\tx" + std::to_string(31680 - i);
    return stops;
}

// A font table of `count` fonts, each of a family of its own, and a letter in each.
std::string rtfOfFonts(int count)
{
    std::string table = "{\\rtf1{\\fonttbl";
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        table += "{\\f" + n + "\\fnil Font " + n + ";}";
        text += "\\f" + n + " x";
    }
    return table + '}' + text + '}';
}

// 5000 paragraphs at the widest line spacing that `words` set.
std::string rtfSpaced(const std::string &words)
{
    return "{\\rtf1\\pard" + words + ' ' + Repeated("a\\par\r\n", 5000) + "}";
}

// A letter in each of `families` x 120 sizes from half a point up x bold and italic on and
// off: a font of its own for each.
std::string rtfOfStyledFonts(int families)
{
    std::string table = "{\\rtf1{\\fonttbl";
    std::string text;
    for (int f = 0; f < families; ++f) {
        const std::string n = std::to_string(f);
        table += "{\\f" + n + "\\fnil Font " + n + ";}";
        for (int k = 0; k < 120; ++k)
            for (const char *style : {"\\b0\\i0", "\\b\\i0", "\\b0\\i", "\\b\\i"})
                text += "\\f" + n + "\\fs" + std::to_string(1 + k) + style + " x";
    }
    return table + '}' + text + '}';
}

// 16 bits a channel.
std::string deepPngPicture(int side)
{
    const QByteArray png = PngOf(QSize(side, side), Qt::darkGreen, QImage::Format_RGBX64).toHex();
    return "{\\pict\\pngblip " + png.toStdString() + "}";
}

const std::string &arithmeticCmyk()
{
    static const std::string bytes = ArithmeticCmykJpeg(4096, 14);
    return bytes;
}

const std::string &bomb()
{
    static const std::string bytes = ProgressiveBomb(8000, 999);
    return bytes;
}

Damage folder(const std::string &relative)
{
    return [=](const Places &p) {
        fs::remove(p.collection.root() / relative);
        p.collection.mkdir(relative);
    };
}

Damage unreadable(const std::string &relative)
{
    return [=](const Places &p) {
        if (!fs::exists(p.collection.root() / relative))
            p.collection.write(relative, "secret");
        fs::permissions(p.collection.root() / relative, fs::perms::none);
    };
}

Damage loop(const std::string &relative)
{
    // Two links in one folder, each pointing at the other.
    return [=](const Places &p) {
        const std::string name = fs::path(relative).filename().string();
        fs::remove(p.collection.root() / relative);
        fs::create_symlink(name + ".other", p.collection.root() / relative);
        fs::create_symlink(name, p.collection.root() / (relative + ".other"));
    };
}

Damage sparse(const std::string &relative, std::uintmax_t size)
{
    return [=](const Places &p) { fs::resize_file(p.collection.write(relative, ""), size); };
}

Damage linkTo(const std::string &relative, const fs::path &target)
{
    return [=](const Places &p) {
        fs::remove_all(p.collection.root() / relative);
        fs::create_symlink(target, p.collection.root() / relative);
    };
}

// A link to a file or folder that `make` writes outside the collection.
Damage linkOutside(const std::string &relative,
                   std::function<fs::path(const TempTree &outside)> make)
{
    return [=](const Places &p) { linkTo(relative, make(p.outside))(p); };
}

Damage forumTitle(int page, std::size_t length)
{
    return [=](const Places &p) {
        p.collection.write(forumPage(page), ForumPageTitled(page, std::string(length, 't')));
    };
}

// The whole doc folder moved out, with a link left in its place: a collection on a disc
// mounted elsewhere.
Damage docElsewhere()
{
    return [](const Places &p) {
        const fs::path moved = p.outside.mkdir("disc") / docFolder();
        fs::rename(p.collection.root() / docFolder(), moved);
        fs::create_directory_symlink(moved, p.collection.root() / docFolder());
    };
}

// A link of about 4,000 bytes: `start`, then steps into a folder spelt "X" where its name is
// "x" and back out, then `last`. The kernel finds no "X"; the walk looks for it ignoring case.
std::string backAndForth(const std::string &start, const std::string &last)
{
    constexpr std::size_t LinkBytes = 4000;
    std::string path = start;
    while (path.size() + 5 + last.size() <= LinkBytes)
        path += "X/../";
    return path + last;
}

// The item file a link back and forth through a folder of 100,000 entries, then on through
// 39 more such links in that folder, as many as one open follows, to the item's text.
Damage linkChainThroughABigFolder()
{
    return [](const Places &p) {
        const fs::path big = p.collection.mkdir(docFolder() + "/big");
        for (int i = 0; i < 100000; ++i)
            close(open((big / ("n" + std::to_string(i))).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC,
                       0644));
        p.collection.write(docFolder() + "/big/x/Chained.txt", "chained text\r\n");
        constexpr int Links = 40;
        const auto link = [](int i) { return "link" + std::to_string(i); };
        fs::remove(p.collection.root() / itemFile());
        fs::create_symlink(backAndForth("../../big/", link(1)), p.collection.root() / itemFile());
        for (int i = 1; i < Links; ++i)
            fs::create_symlink(backAndForth("", i + 1 < Links ? link(i + 1) : "X/Chained.txt"),
                               big / link(i));
    };
}

Damage fifo(const std::string &relative)
{
    return [=](const Places &p) {
        const fs::path at = p.collection.root() / relative;
        fs::remove(at);
        if (mkfifo(at.c_str(), 0644) != 0)
            throw std::runtime_error("cannot make a FIFO");
    };
}

Damage device(const std::string &relative)
{
    return [=](const Places &p) {
        if (DeviceNode().empty())
            throw ShapeUnavailable("only a table started as root can make a device");
        const fs::path at = p.collection.root() / relative;
        fs::remove(at);
        fs::create_hard_link(DeviceNode(), at);
    };
}

// The kernel's reports of opening the FIFO or device a shape laid down, and a writer waiting on
// the FIFO: watched in the window's process from just before the user acts.
struct SpecialFileWatch
{
    OpenWatch opens;
    std::unique_ptr<FifoWriter> writer;
};

SpecialFileWatch &specialFile()
{
    static SpecialFileWatch watch;
    return watch;
}

void tellFailure(const std::string &text)
{
    const std::string line = std::string(ShapeLine::Fail) + text + "\n";
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, line.data(), line.size());
}

// What the user does.

Action nothing = [](WindowHarness &) {};
Action page(int n)
{
    return [n](WindowHarness &h) { h.choose(n - 1); };
}
Action topic(int row)
{
    return [row](WindowHarness &h) { h.clickRow(row); };
}
Action categoryRow(int row)
{
    return [row](WindowHarness &h) {
        h.clickRadio(h.window->optHome);
        if (row >= 0)
            h.clickRow(row);
    };
}
// The category collection, and a click on its first row when it lists one.
Action firstCategoryRowIfAny = [](WindowHarness &h) {
    h.clickRadio(h.window->optHome);
    if (h.window->ListView1->rowCount() > 0)
        h.clickRow(0);
};

// `act` with the special file at `relative` watched, a writer waiting on it if it is a FIFO.
Action watching(const std::string &relative, Action act)
{
    return [=](WindowHarness &h) {
        const fs::path file = fs::path(h.global->DataRoot) / relative;
        SpecialFileWatch &watch = specialFile();
        if (!watch.opens.watch(file))
            tellFailure("cannot watch " + relative);
        if (fs::is_fifo(file))
            watch.writer = std::make_unique<FifoWriter>(file);
        act(h);
    };
}

// What the window must show.

Check rows(int n)
{
    return [n](WindowHarness &h) { return h.window->ListView1->rowCount() == n; };
}
Check upperPane(const QString &text)
{
    return [text](WindowHarness &h) { return h.window->RichEdit1->toPlainText() == text; };
}
Check lowerPaneStartsWith(const QString &text)
{
    return [text](WindowHarness &h) { return h.window->RichEdit2->toPlainText().startsWith(text); };
}
Check always = [](WindowHarness &) { return true; };
// The watched special file was never opened, and its writer still waits; then `check`.
Check neverOpened(Check check)
{
    return [=](WindowHarness &h) {
        SpecialFileWatch &watch = specialFile();
        const bool opened = !watch.opens.opened().empty();
        if (opened)
            tellFailure("the kernel reports it opened");
        const bool released = watch.writer && !watch.writer->waiting();
        if (released)
            tellFailure("its writer no longer waits");
        watch.writer.reset();
        return !opened && !released && check(h);
    };
}
// Nothing of the outside files in the list or the panes.
Check nothingFromOutside = [](WindowHarness &h) {
    const QString outside = QString::fromStdString(OutsideText);
    return !h.rowTitles().join(u'\n').contains(outside) &&
           !h.window->RichEdit1->toPlainText().contains(outside) &&
           !h.window->RichEdit2->toPlainText().contains(outside) &&
           !h.window->RichEdit2->toPlainText().contains(QStringLiteral("root:"));
};

// The message boxes.

MessageRule anyOf(std::vector<QStringList> allowed)
{
    return [=](const QStringList &shown, const fs::path &) {
        for (const QStringList &one : allowed)
            if (shown == one)
                return QString();
        QStringList said;
        for (const QStringList &one : allowed)
            said.append(QLatin1Char('[') + one.join(QStringLiteral(" | ")) + QLatin1Char(']'));
        return said.join(QStringLiteral(" or "));
    };
}
const MessageRule none = anyOf({{}});
MessageRule shown(const QString &message)
{
    return anyOf({{message}});
}

QString itemPath(const fs::path &root, const QString &name)
{
    const std::string file = layout::RelativeUtf8(layout::ItemFile(Category, name.toStdString()));
    return QString::fromStdString((root / file).string());
}

MessageRule tooLarge(const QString &name, const QString &limit)
{
    return [=](const QStringList &shown, const fs::path &root) {
        const QString expected =
            "error: The file " + itemPath(root, name) + " is larger than " + limit + ".";
        return shown == QStringList{expected} ? QString() : expected;
    };
}

// As the box shows it: a long path cut in the middle.
MessageRule cannotOpen(const QString &name)
{
    return [=](const QStringList &shown, const fs::path &root) {
        const QString expected =
            "error: " + qm::BoxText("Cannot open file " + itemPath(root, name) + ".");
        return shown == QStringList{expected} ? QString() : expected;
    };
}

// One error box that names the file; how it words the reason is the reader's own.
MessageRule errorNaming(const QString &fileName, bool orNone)
{
    return [=](const QStringList &shown, const fs::path &) {
        if (orNone && shown.isEmpty())
            return QString();
        if (shown.size() == 1 && shown[0].startsWith(QStringLiteral("error: ")) &&
            shown[0].contains(fileName))
            return QString();
        return QStringLiteral("one error box naming ") + fileName;
    };
}

std::vector<Shape> build()
{
    return {
        {"sound collection", [](const Places &) {}, nothing, none, rows(2)},
        // Forum pages 3 (a quiet reader) and 8 (a reporting one).
        {"empty page", file(forumPage(3), ""), page(3), none, rows(0)},
        {"binary page", file(forumPage(3), [] { return Garbage(100000); }), page(3), none, always},
        {"page of one 50 MB line",
         file(forumPage(3), [] { return std::string(FiftyMegabytes, 'x'); }), page(3), none,
         rows(0)},
        {"page of nothing but item lines",
         file(forumPage(3), [] { return Repeated("<li>\r\n", 100000); }), page(3), none, rows(0)},
        {"page of 5000 topics", file(forumPage(3), [] { return ForumPageOfTopics(3, 5000); }),
         page(3), none, rows(1200)},
        {"NUL and bad bytes in titles",
         file(forumPage(3), "<li><a href=\"messages/1.html\"><b>a" + std::string(1, '\0') +
                                "b\x81\x30</b></a>\r\n<li>r\r\n<!--end:\r\n<!--end:\r\n"),
         page(3), none,
         [](WindowHarness &h) {
             return h.rowTitles() == QStringList{QStringLiteral("a\uFFFDb\uFFFD0")};
         }},
        {"forum title of 50 MB", forumTitle(3, 50 * MegaByte), page(3), none,
         [](WindowHarness &h) {
             return h.window->ListView1->rowCount() == 1 &&
                    h.rowTitles()[0].startsWith(QStringLiteral("tttttttt"));
         }},
        {"folder as quiet page", folder(forumPage(3)), page(3), none, rows(0)},
        {"unreadable quiet page", unreadable(forumPage(3)), page(3), none, rows(0)},
        {"link loop as quiet page", loop(forumPage(3)), page(3), none, rows(0)},
        {"8 GB sparse quiet page", sparse(forumPage(3), EightGigabytes), page(3),
         errorNaming(QStringLiteral("3.htm"), true), always},
        {"folder as reported page", folder(forumPage(8)), page(8), shown(AccessDenied), rows(2)},
        {"unreadable reported page", unreadable(forumPage(8)), page(8), shown(AccessDenied),
         rows(2)},
        {"link loop as reported page", loop(forumPage(8)), page(8),
         shown(QStringLiteral("error: I/O error 40.")), rows(2)},
        {"binary reported page", file(forumPage(8), [] { return Garbage(100000); }), page(8), none,
         always},
        {"8 GB sparse reported page", sparse(forumPage(8), EightGigabytes), page(8),
         errorNaming(QStringLiteral("8.htm"), false), rows(2)},
        {"reported page linked to /proc/self/pagemap", linkTo(forumPage(8), "/proc/self/pagemap"),
         page(8), shown(AccessDenied), rows(2)},
        // Message pages behind the first topic of page 1.
        {"empty message", file(message101(), ""), topic(0), none, upperPane(QString())},
        {"binary message", file(message101(), [] { return Garbage(100000); }), topic(0), none,
         always},
        {"message of one 50 MB line",
         file(message101(), [] { return "1\r\nh:<p>\r\n" + std::string(FiftyMegabytes, 'x'); }),
         topic(0), none,
         [](WindowHarness &h) {
             return h.window->RichEdit1->document()->characterCount() > 1000000;
         }},
        {"message of a million line breaks",
         file(message101(), [] { return "1\r\nh:<p>\r\n" + Repeated("<br>", 1000000); }), topic(0),
         none, always},
        {"message of 22 million paragraph tags",
         file(message101(), [] { return messageOf("<p>"); }), topic(0), none, always},
        {"message of 64 MB of tabs", file(message101(), [] { return messageOf("x\t"); }), topic(0),
         none, always},
        {"folder as message", folder(message101()), topic(0), none, upperPane(QString())},
        {"unreadable message", unreadable(message101()), topic(0), none, upperPane(QString())},
        {"link loop as message", loop(message101()), topic(0), none, upperPane(QString())},
        {"message linked to a page outside",
         linkOutside(message101(),
                     [](const TempTree &outside) {
                         return outside.write("101.html", "1\r\nh:<p>\r\n" + OutsideText + "\r\n");
                     }),
         topic(0), none, nothingFromOutside},
        // The category collection.
        {"empty category index", file(categoryIndex(), ""), categoryRow(-1), none, rows(0)},
        {"binary category index", file(categoryIndex(), [] { return Garbage(100000); }),
         categoryRow(-1), none, always},
        {"category index of 1000 records",
         file(categoryIndex(), [] { return CategoryIndexOf(1000); }), categoryRow(-1), none,
         rows(58)},
        {"record without an end at the end of the file", file(categoryIndex(), "1,Item\r\nbody"),
         categoryRow(0), none, upperPane(QStringLiteral("Item\nbody"))},
        {"category folder linked to a category outside",
         linkOutside(categoryDir(),
                     [](const TempTree &outside) {
                         outside.write("category/index1.txt",
                                       "1," + OutsideText + "\r\n" + OutsideText + "\r\nEND>\r\n");
                         outside.write("category/" + OutsideText + ".txt", OutsideText);
                         outside.write("category/Item.txt", OutsideText);
                         return outside.root() / "category";
                     }),
         firstCategoryRowIfAny, none, nothingFromOutside},
        {"empty item file", file(itemFile(), ""), categoryRow(0), none,
         lowerPaneStartsWith(QString())},
        {"binary item file", file(itemFile(), [] { return Garbage(100000); }), categoryRow(0), none,
         always},
        {"item of one 50 MB line",
         file(itemFile(), [] { return std::string(FiftyMegabytes, 'x'); }), categoryRow(0),
         tooLarge(QStringLiteral("Item"), QStringLiteral("16 MB")),
         upperPane(QStringLiteral("Item\nsummary"))},
        {"item of 1 MB of line ends", file(itemFile(), [] { return std::string(MegaByte, '\n'); }),
         categoryRow(0), none, always},
        {"item file linked to /etc/passwd", linkTo(itemFile(), "/etc/passwd"), categoryRow(0),
         cannotOpen(QStringLiteral("Item")), nothingFromOutside},
        {"rich text nested 100000 deep", file(itemFile(), [] { return DeepRtf(100000); }),
         categoryRow(0), none, always},
        {"rich text cut off", file(itemFile(), "{\\rtf1{\\b bold {\\i it"), categoryRow(0), none,
         lowerPaneStartsWith(QStringLiteral("bold"))},
        {"rich text of 2.8 million line breaks",
         file(itemFile(), [] { return "{\\rtf1 " + Repeated("\\line", 2800000) + "}"; }),
         categoryRow(0), none, always},
        {"rich text of 100000 paragraphs with the widest spacing",
         file(itemFile(),
              [] { return "{\\rtf1\\sb31680\\sa31680 " + Repeated("p\\par ", 100000) + "}"; }),
         categoryRow(0), none, lowerPaneStartsWith(QStringLiteral("p"))},
        {"rich text of 700 pictures 16000 pixels tall",
         file(itemFile(), [] { return RtfOfPictures(TallPngPicture(16000), 700); }), categoryRow(0),
         none, always},
        {"rich text of 16 MB right-to-left text",
         file(itemFile(), [] { return rtfText("\\u1513?\\u1500?\\u1493?\\u1501? "); }),
         categoryRow(0), none, lowerPaneStartsWith(QStringLiteral("\u05E9"))},
        {"rich text of 16 MB combining marks",
         file(itemFile(),
              [] { return rtfText("e\\u769?\\u770?\\u771?\\u772?\\u773?\\u774?\\u775?\\u776? "); }),
         categoryRow(0), none, lowerPaneStartsWith(QStringLiteral("e\u0301"))},
        {"rich text of two progressive JPEG bombs",
         file(itemFile(), [] { return RtfOfPictures(JpegPicture(bomb()), 2); }), categoryRow(0),
         none, always, PictureBombPeakBytes},
        {"rich text of 76 pictures that fail to decode",
         file(itemFile(),
              [] { return RtfOfPictures(JpegPicture(ProgressiveBomb(4000, 999, true)), 76); }),
         categoryRow(0), none, always, PictureBombPeakBytes},
        {"rich text of a million tabs to stops past the pane",
         file(itemFile(), [] { return "{\\rtf1\\deftab31680 " + Repeated("x\t", 1000000) + "}"; }),
         categoryRow(0), none, lowerPaneStartsWith(QStringLiteral("x\tx"))},
        {"rich text of cells in a row wider than the pane",
         file(itemFile(), [] { return rtfText("x\\cell ", "\\deftab31680\\trowd"); }),
         categoryRow(0), none, lowerPaneStartsWith(QStringLiteral("x\tx"))},
        {"rich text of 100000 stops before 800000 tabs",
         file(itemFile(),
              [] {
                  return "{\\rtf1" + stopsPastThePane(100000) + ' ' + Repeated("\\tab ", 800000) +
                         "}";
              }),
         categoryRow(0), none, lowerPaneStartsWith(QStringLiteral("\t\t"))},
        {"rich text of 16 MB of tabs to a stop inside the pane",
         file(itemFile(), [] { return rtfText("x\t", "\\tx700"); }), categoryRow(0), none,
         lowerPaneStartsWith(QStringLiteral("x\tx"))},
        {"item of 16 MB of tabs",
         file(itemFile(), [] { return RepeatedUpTo("x\t", NearlySixteenMegabytes); }),
         categoryRow(0), none, lowerPaneStartsWith(QStringLiteral("x\tx"))},
        {"rich text of 20000 fonts", file(itemFile(), [] { return rtfOfFonts(20000); }),
         categoryRow(0), none, lowerPaneStartsWith(QStringLiteral("xx"))},
        {"rich text of 100000 fonts", file(itemFile(), [] { return rtfOfFonts(100000); }),
         categoryRow(0), none, lowerPaneStartsWith(QStringLiteral("xx"))},
        {"rich text of 5000 paragraphs spaced 132 lines apart",
         file(itemFile(), [] { return rtfSpaced("\\sl31680\\slmult1"); }), categoryRow(0), none,
         lowerPaneStartsWith(QStringLiteral("a\na"))},
        {"rich text of 5000 paragraphs spaced at least 22 inches apart",
         file(itemFile(), [] { return rtfSpaced("\\sl31680"); }), categoryRow(0), none,
         lowerPaneStartsWith(QStringLiteral("a\na"))},
        {"rich text of 5000 paragraphs spaced exactly 22 inches apart",
         file(itemFile(), [] { return rtfSpaced("\\sl-31680"); }), categoryRow(0), none,
         lowerPaneStartsWith(QStringLiteral("a\na"))},
        {"rich text of 120000 fonts of 250 families, sizes and styles",
         file(itemFile(), [] { return rtfOfStyledFonts(250); }), categoryRow(0), none,
         lowerPaneStartsWith(QStringLiteral("xx"))},
        {"rich text of eight 16-bit pictures of 4000 x 4000",
         file(itemFile(), [] { return RtfOfPictures(deepPngPicture(4000), 8); }), categoryRow(0),
         none, always},
        {"rich text of seven arithmetic-coded CMYK pictures",
         file(itemFile(), [] { return RtfOfPictures(JpegPicture(arithmeticCmyk()), 7); }),
         categoryRow(0), none, always, CmykPicturesPeakBytes},
        {"rich text of 16 MB of Kannada vowel signs",
         file(itemFile(), [] { return rtfText("\xE0\xB2\xBE", "\\ansicpg65001"); }), categoryRow(0),
         none, lowerPaneStartsWith(QStringLiteral("\u0CBE\u0CBE"))},
        {"category record of a 10 MB title",
         file(categoryIndex(),
              [] { return "1," + std::string(10 * MegaByte, 'A') + "\r\nsummary\r\nEND>\r\n"; }),
         categoryRow(0), cannotOpen(QString(10 * MegaByte, u'A')), always},
        {"folder as item file", folder(itemFile()), categoryRow(0),
         cannotOpen(QStringLiteral("Item")), always},
        {"unreadable item file", unreadable(itemFile()), categoryRow(0),
         cannotOpen(QStringLiteral("Item")), always},
        {"link loop as item file", loop(itemFile()), categoryRow(0),
         cannotOpen(QStringLiteral("Item")), always},
        // Inside the collection: a long walk, and files that must not be opened at all.
        {"item linked 40 times back and forth through a folder of 100000 entries",
         linkChainThroughABigFolder(), categoryRow(0), none,
         lowerPaneStartsWith(QStringLiteral("chained text"))},
        {"FIFO with a waiting writer as message", fifo(message101()),
         watching(message101(), topic(0)), none, neverOpened(upperPane(QString()))},
        {"device as item file", device(itemFile()), watching(itemFile(), categoryRow(0)),
         cannotOpen(QStringLiteral("Item")), neverOpened(always)},
        // The collection itself elsewhere, reached through a link: that must work.
        {"doc folder linked to a collection elsewhere", docElsewhere(), topic(0), none,
         upperPane(QStringLiteral("Question one."))},
        // Start-up: the background picture.
        {"empty picture", file(background(), ""), nothing, shown(InitError), rows(2)},
        {"truncated picture", file(background(), JpegClaiming(16, 16).substr(0, 300)), nothing,
         shown(InitError), rows(2)},
        {"picture claiming 60000 x 60000", file(background(), JpegClaiming(60000, 60000)), nothing,
         shown(InitError), rows(2)},
        {"progressive JPEG bomb as picture", file(background(), [] { return bomb(); }), nothing,
         anyOf({{}, {InitError}}), rows(2), PictureBombPeakBytes},
        {"folder as picture", folder(background()), nothing, shown(InitError), rows(2)},
        {"unreadable picture", unreadable(background()), nothing, shown(InitError), rows(2)},
    };
}

} // namespace

const std::vector<Shape> &Shapes()
{
    static const std::vector<Shape> table = build();
    return table;
}

const Shape *FindShape(const QString &name)
{
    for (const Shape &shape : Shapes())
        if (QLatin1String(shape.name) == name)
            return &shape;
    return nullptr;
}

void WriteGoodCollection(const FixtureCollection &c)
{
    c.writeForumPage(1, {{"101", "Page one", "102"}, {"103", "Another", "104"}});
    c.writeForumPage(2, {{"201", "Page two", "202"}, {"203", "More", "204"}});
    c.writeMessage("101", "Question one.", false);
    c.writeMessage("102", "Answer one.", true);
    c.writeMessage("201", "Question two.", false);
    c.writeMessage("202", "Answer two.", true);
    c.writeCategory(Category, {{"Item", "summary"}, {"Other", "other summary"}});
    c.writeItemFile(Category, "Item", "item text\r\n");
    c.writeBackground(40, 40, 200);
}

bool KeepsWorking(WindowHarness &h)
{
    if (h.window->optHome->isChecked())
        h.clickRadio(h.window->optHK);
    h.choose(1);
    h.clickRow(0);
    return h.rowTitles() == QStringList({QStringLiteral("Page two"), QStringLiteral("More")}) &&
           h.window->RichEdit1->toPlainText() == QStringLiteral("Question two.") &&
           h.window->RichEdit2->toPlainText() == QStringLiteral("Answer two.") &&
           h.messages.shown.isEmpty();
}

} // namespace qmtest
