// A collection with every bad shape, driven through the window: no crash, no hang, the
// message each failure must show (or none), and a window that keeps working afterwards.
#include "Fonts.h"
#include "JpegCodec.h"
#include "Unprivileged.h"
#include "WindowHarness.h"

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <functional>
#include <random>
#include <unistd.h>

using namespace qmtest;
namespace fs = std::filesystem;

namespace {

using Damage = std::function<void(const FixtureCollection &)>;
using Action = std::function<void(WindowHarness &)>;
using Check = std::function<bool(WindowHarness &)>;

const std::string Category = "ActiveX技术";
const QString CategoryFolder = QStringLiteral("/doc/new/ActiveX技术/");

void writeGoodCollection(const FixtureCollection &c)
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

std::string garbage(std::size_t size)
{
    std::mt19937 random(936);
    std::string bytes(size, '\0');
    for (char &b : bytes)
        b = char(random());
    return bytes;
}

std::string repeated(const std::string &line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

std::string oneLine(std::size_t size)
{
    return std::string(size, 'x');
}

std::string pageOfTopics(std::size_t topics)
{
    std::string html;
    for (std::size_t i = 0; i < topics; ++i) {
        const std::string id = std::to_string(i);
        html += "<li><a href=\"messages/" + id + ".html\"><b>T" + id +
                "</b></a>\r\n"
                "<li><a href=\"messages/r" +
                id + ".html\">Re</a>\r\n<!--end: 1-->\r\n<!--end: 2-->\r\n";
    }
    return html;
}

std::string categoryIndex(int records)
{
    std::string index;
    for (int i = 1; i <= records; ++i)
        index += std::to_string(i) + ",Item" + std::to_string(i) + "\r\nbody\r\nEND>\r\n";
    return index;
}

std::string deepRtf(int depth)
{
    return "{\\rtf1 " + std::string(std::size_t(depth), '{') + "deep" +
           std::string(std::size_t(depth), '}') + "}";
}

std::string jpegClaiming(int width, int height)
{
    qm::RgbImage small{16, 16, std::vector<std::uint8_t>(16 * 16 * 3, 128)};
    std::string jpeg = qm::EncodeJpeg(small, 90, false);
    const auto sof = jpeg.find("\xFF\xC0");
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

Damage file(const std::string &relative, const std::string &bytes)
{
    return [=](const FixtureCollection &c) { c.write(relative, bytes); };
}

Damage folder(const std::string &relative)
{
    return [=](const FixtureCollection &c) {
        fs::remove(c.root() / relative);
        c.mkdir(relative);
    };
}

Damage unreadable(const std::string &relative)
{
    return [=](const FixtureCollection &c) {
        if (!fs::exists(c.root() / relative))
            c.write(relative, "secret");
        fs::permissions(c.root() / relative, fs::perms::none);
    };
}

Damage loop(const std::string &relative)
{
    // Two links in one folder, each pointing at the other.
    return [=](const FixtureCollection &c) {
        const std::string name = fs::path(relative).filename().string();
        fs::remove(c.root() / relative);
        fs::create_symlink(name + ".other", c.root() / relative);
        fs::create_symlink(name, c.root() / (relative + ".other"));
    };
}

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

const QString InitError = QStringLiteral("plain: 初始化错误");

QString cannotOpen(const FixtureCollection &c, const QString &name)
{
    return QStringLiteral("error: Cannot open file ") + QString::fromStdString(c.root().string()) +
           CategoryFolder + name + QStringLiteral(".txt.");
}

struct Case
{
    const char *name;
    Damage damage;
    Action act;
    std::function<QStringList(const FixtureCollection &)> messages;
    Check check;
};

QStringList none(const FixtureCollection &)
{
    return {};
}
std::function<QStringList(const FixtureCollection &)> shown(const QString &message)
{
    return [message](const FixtureCollection &) { return QStringList{message}; };
}

constexpr std::size_t FiftyMegabytes = 50u << 20;

const std::vector<Case> &cases()
{
    static const std::vector<Case> table = {
        // Forum pages 3 (a quiet reader) and 8 (a reporting one).
        {"empty page", file("doc/3.htm", ""), page(3), none, rows(0)},
        {"binary page", file("doc/3.htm", garbage(100000)), page(3), none, always},
        {"page of one 50 MB line", file("doc/3.htm", oneLine(FiftyMegabytes)), page(3), none,
         rows(0)},
        {"page of nothing but item lines", file("doc/3.htm", repeated("<li>\r\n", 100000)), page(3),
         none, rows(0)},
        {"page of 5000 topics", file("doc/3.htm", pageOfTopics(5000)), page(3), none, rows(1200)},
        {"NUL and bad bytes in titles",
         file("doc/3.htm", "<li><a href=\"messages/1.html\"><b>a" + std::string(1, '\0') +
                               "b\x81\x30</b></a>\r\n<li>r\r\n<!--end:\r\n<!--end:\r\n"),
         page(3), none,
         [](WindowHarness &h) {
             return h.rowTitles() == QStringList{QStringLiteral("a\uFFFDb\uFFFD0")};
         }},
        {"folder as quiet page", folder("doc/3.htm"), page(3), none, rows(0)},
        {"unreadable quiet page", unreadable("doc/3.htm"), page(3), none, rows(0)},
        {"link loop as quiet page", loop("doc/3.htm"), page(3), none, rows(0)},
        {"folder as reported page", folder("doc/8.htm"), page(8),
         shown(QStringLiteral("error: File access denied.")), rows(2)},
        {"unreadable reported page", unreadable("doc/8.htm"), page(8),
         shown(QStringLiteral("error: File access denied.")), rows(2)},
        {"link loop as reported page", loop("doc/8.htm"), page(8),
         shown(QStringLiteral("error: I/O error 40.")), rows(2)},
        {"binary reported page", file("doc/8.htm", garbage(100000)), page(8), none, always},
        // Message pages behind the first topic of page 1.
        {"empty message", file("doc/messages/101.html", ""), topic(0), none, upperPane(QString())},
        {"binary message", file("doc/messages/101.html", garbage(100000)), topic(0), none, always},
        {"message of one 50 MB line",
         file("doc/messages/101.html", "1\r\nh:<p>\r\n" + oneLine(FiftyMegabytes)), topic(0), none,
         [](WindowHarness &h) {
             return h.window->RichEdit1->document()->characterCount() > 1000000;
         }},
        {"folder as message", folder("doc/messages/101.html"), topic(0), none,
         upperPane(QString())},
        {"unreadable message", unreadable("doc/messages/101.html"), topic(0), none,
         upperPane(QString())},
        {"link loop as message", loop("doc/messages/101.html"), topic(0), none,
         upperPane(QString())},
        // The category collection.
        {"empty category index", file("doc/new/" + Category + "/index1.txt", ""), categoryRow(-1),
         none, rows(0)},
        {"binary category index", file("doc/new/" + Category + "/index1.txt", garbage(100000)),
         categoryRow(-1), none, always},
        {"category index of 1000 records",
         file("doc/new/" + Category + "/index1.txt", categoryIndex(1000)), categoryRow(-1), none,
         rows(58)},
        {"record without an end at the end of the file",
         file("doc/new/" + Category + "/index1.txt", "1,Item\r\nbody"), categoryRow(0), none,
         upperPane(QStringLiteral("Item\nbody"))},
        {"empty item file", file("doc/new/" + Category + "/Item.txt", ""), categoryRow(0), none,
         lowerPaneStartsWith(QString())},
        {"binary item file", file("doc/new/" + Category + "/Item.txt", garbage(100000)),
         categoryRow(0), none, always},
        {"item of one 50 MB line",
         file("doc/new/" + Category + "/Item.txt", oneLine(FiftyMegabytes)), categoryRow(0),
         [](const FixtureCollection &c) {
             return QStringList{QStringLiteral("error: The file ") +
                                QString::fromStdString(c.root().string()) +
                                QStringLiteral("/doc/new/") + QString::fromStdString(Category) +
                                QStringLiteral("/Item.txt is larger than 16 MB.")};
         },
         upperPane(QStringLiteral("Item\nsummary"))},
        {"rich text nested 100000 deep", file("doc/new/" + Category + "/Item.txt", deepRtf(100000)),
         categoryRow(0), none, always},
        {"rich text cut off", file("doc/new/" + Category + "/Item.txt", "{\\rtf1{\\b bold {\\i it"),
         categoryRow(0), none, lowerPaneStartsWith(QStringLiteral("bold"))},
        {"folder as item file", folder("doc/new/" + Category + "/Item.txt"), categoryRow(0),
         [](const FixtureCollection &c) {
             return QStringList{cannotOpen(c, QStringLiteral("Item"))};
         },
         always},
        {"unreadable item file", unreadable("doc/new/" + Category + "/Item.txt"), categoryRow(0),
         [](const FixtureCollection &c) {
             return QStringList{cannotOpen(c, QStringLiteral("Item"))};
         },
         always},
        {"link loop as item file", loop("doc/new/" + Category + "/Item.txt"), categoryRow(0),
         [](const FixtureCollection &c) {
             return QStringList{cannotOpen(c, QStringLiteral("Item"))};
         },
         always},
        // Start-up: the background picture.
        {"empty picture", file("pic/background.jpg", ""), nothing, shown(InitError), rows(2)},
        {"truncated picture", file("pic/background.jpg", jpegClaiming(16, 16).substr(0, 300)),
         nothing, shown(InitError), rows(2)},
        {"picture claiming 60000 x 60000", file("pic/background.jpg", jpegClaiming(60000, 60000)),
         nothing, shown(InitError), rows(2)},
        {"folder as picture", folder("pic/background.jpg"), nothing, shown(InitError), rows(2)},
        {"unreadable picture", unreadable("pic/background.jpg"), nothing, shown(InitError),
         rows(2)},
    };
    return table;
}

// After the case: page 2 lists and shows its first topic as it should.
bool keepsWorking(WindowHarness &h)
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

} // namespace

class HostileCollectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qm::InstallFontSubstitutions();
        QVERIFY2(geteuid() != 0, "file permissions must apply");
    }

    void everyBadShape()
    {
        for (const Case &c : cases()) {
            qInfo("case: %s", c.name);
            FixtureCollection collection;
            writeGoodCollection(collection);
            c.damage(collection);
            WindowHarness h(collection);
            c.act(h);
            QCOMPARE(h.messages.take(), c.messages(collection));
            QVERIFY2(c.check(h), c.name);
            QVERIFY2(keepsWorking(h), c.name);
        }
    }
};

int main(int argc, char *argv[])
{
    BecomeUnprivileged();
    QApplication app(argc, argv);
    HostileCollectionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HostileCollectionTest.moc"
