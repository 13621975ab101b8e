// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileAccess.h"

#include "FileTooLarge.h"
#include "IoFailure.h"
#include "NativePath.h"
#include "TempTree.h"
#include "TextCodec.h"
#include "TextFile.h"
#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qm;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// The largest file of the collection that is read.
constexpr off_t SixtyFourMiB = off_t(64) << 20;

// The code an open raises, 0 when it succeeds.
int openCode(const CollectionPath &path)
{
    try {
        TextFile file(path);
        return 0;
    } catch (const IoFailure &failure) {
        return failure.code();
    }
}

Bytes firstLine(const CollectionPath &path)
{
    TextFile file(path);
    return file.ReadLine();
}

// Runs `body` in a child process and gives its exit status.
int inChild(const std::function<int()> &body)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr uid_t Nobody = 65534;

// A listening socket at `path`, left in place for the test's life.
void bindSocket(const fs::path &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.native().copy(address.sun_path, sizeof address.sun_path - 1);
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    ASSERT_EQ(bind(s, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
}

std::size_t openDescriptors()
{
    return std::size_t(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

fs::path sparseFile(const qmtest::TempTree &tree, const std::string &relative, off_t size)
{
    const fs::path file = tree.write(relative, "");
    fs::resize_file(file, std::uintmax_t(size));
    return file;
}

} // namespace

TEST(FileAccess, ErrorCodes)
{
    qmtest::TempTree tree;
    const Bytes root = tree.dataRoot();
    tree.write("doc/1.htm", "x");
    tree.mkdir("doc/new");
    ASSERT_EQ(symlink("loop-b", (tree.root() / "loop-a").c_str()), 0);
    ASSERT_EQ(symlink("loop-a", (tree.root() / "loop-b").c_str()), 0);
    ASSERT_EQ(mkfifo((tree.root() / "pipe").c_str(), 0644), 0);
    bindSocket(tree.root() / "socket");

    struct Case
    {
        const char *name;
        Bytes rest;
        int code;
    } cases[] = {
        {"exists", "\\doc\\1.htm", 0},
        {"missing file in an existing folder", "\\doc\\2.htm", IoCode::FileNotFound},
        {"missing folder", "\\nodir\\1.htm", IoCode::PathNotFound},
        {"a file used as a folder", "\\doc\\1.htm\\x", IoCode::PathNotFound},
        {"a folder opened as a file", "\\doc\\new", IoCode::AccessDenied},
        {"a pipe is not a text file", "\\pipe", IoCode::AccessDenied},
        {"nor is a socket", "\\socket", IoCode::AccessDenied},
        {"climbing out of the collection", "\\doc\\..\\doc\\1.htm", IoCode::AccessDenied},
        {"climbing out with slashes", "/doc/../doc/1.htm", IoCode::AccessDenied},
        {"a NUL byte would shorten the name", "\\doc\\1.htm\0.txt"s, IoCode::InvalidName},
        {"symbolic link loop, its errno passed on", "\\loop-a", ELOOP},
    };
    for (const Case &c : cases)
        EXPECT_EQ(openCode({root, c.rest}), c.code) << c.name;
    EXPECT_EQ(IoMessage(openCode({root, "\\nodir\\1.htm"})), "Invalid filename");
}

TEST(FileAccess, PathLengthLimit)
{
    qmtest::TempTree tree;
    const Bytes root = tree.dataRoot();
    const std::size_t name = 259 - root.size() - 1; // a path of 259 bytes opens
    tree.write(std::string(name, 'a'), "ok");
    tree.write(std::string(name + 1, 'a'), "too long");
    EXPECT_EQ(openCode({root, "\\" + Bytes(name, 'a')}), 0);
    EXPECT_EQ(openCode({root, "\\" + Bytes(name + 1, 'a')}), IoCode::NameTooLong);
}

TEST(FileAccess, AccessDeniedForAnUnprivilegedUser)
{
    qmtest::TempTree tree;
    const fs::path file = tree.write("doc/1.htm", "secret");
    fs::permissions(tree.root(),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file.parent_path(),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file, fs::perms::none);
    const Bytes root = tree.dataRoot();
    const int code = inChild([&] {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            return 99;
        return openCode({root, "\\doc\\1.htm"});
    });
    EXPECT_EQ(code, IoCode::AccessDenied);
}

TEST(FileAccess, TooManyOpenFiles)
{
    qmtest::TempTree tree;
    tree.write("f.txt", "x");
    const Bytes root = tree.dataRoot();
    const int code = inChild([&] {
        // A first failure before the descriptors run out: sanitizer runtimes need one to
        // look up a type they have not met yet.
        openCode({root, "\\missing"});
        const rlimit limit{32, 32};
        setrlimit(RLIMIT_NOFILE, &limit);
        while (open("/dev/null", O_RDONLY) >= 0) {
        }
        return openCode({root, "\\f.txt"});
    });
    EXPECT_EQ(code, IoCode::TooManyOpenFiles);
}

TEST(FileAccess, LetterCaseIsIgnoredWhereTheExactNameIsMissing)
{
    qmtest::TempTree tree;
    const Bytes root = tree.dataRoot();
    tree.write("Doc/Messages/ABC.html", "found");
    tree.write("Doc/x.txt", "lower");
    tree.write("Doc/X.txt", "upper");
    tree.write("\xC3\x89.txt", "capital E acute"); // É in UTF-8
    tree.write("\xE6\xA0\x87\xE5\x87\x86/Index1.TXT", "chinese folder");

    EXPECT_EQ(firstLine({root, "\\doc\\messages\\abc.html"}), "found");
    EXPECT_EQ(firstLine({root, "\\DOC\\x.txt"}), "lower");
    EXPECT_EQ(firstLine({root, "\\doc\\X.txt"}), "upper");
    EXPECT_EQ(firstLine({root, "\\\xB1\xEA\xD7\xBC\\index1.txt"}), "chinese folder"); // 标准
    EXPECT_EQ(openCode({root, "\\\xC3\xA9.txt"}), IoCode::FileNotFound)
        << "only ASCII letters fold";
    EXPECT_EQ(openCode({root, "\\doc\\messages\\abd.html"}), IoCode::FileNotFound);
    EXPECT_EQ(openCode({root, "\\doc\\nodir\\abc.html"}), IoCode::PathNotFound);
}

TEST(FileAccess, GbkTrailByteThatLooksLikeABackslash)
{
    qmtest::TempTree tree;
    // 乗 is 0x81 0x5C in code page 936; cut at the 0x5C it would name a folder "\x81".
    tree.write("\xE4\xB9\x97/f.txt", "one character");
    EXPECT_EQ(NativeRest("a\\\x81\x5C\\f"), "a/\xE4\xB9\x97/f");
    EXPECT_EQ(firstLine({tree.dataRoot(), "\\\x81\x5C\\f.txt"}), "one character");
    EXPECT_FALSE(NativeRestClimbsOut(NativeRest("\\\x81\x5C..\\x")))
        << "the 0x5C belongs to the character";
}

TEST(FileAccess, FileNamesReadAsTheListShowsThem)
{
    qmtest::TempTree tree;
    struct Case
    {
        const char *name;
        Bytes gbk;        // as the collection's index gives it
        std::string disk; // UTF-8, as the file system holds it
    } cases[] = {
        {"euro sign", "\x80 \xC5\xB7\xD4\xAA.txt", "\xE2\x82\xAC \xE6\xAC\xA7\xE5\x85\x83.txt"},
        {"0xFF", "\xFF.txt", "\xEF\xA3\xB5.txt"},                           // U+F8F5
        {"user-defined area", "\xA2\xE3.txt", "\xEE\x9D\xAC.txt"},          // U+E76C
        {"four-byte code", "\x94\x39\xDF\x32.txt", "\xF0\x9F\x93\x9A.txt"}, // 📚
    };
    for (const Case &c : cases) {
        tree.write(c.disk, c.name);
        EXPECT_EQ(firstLine({tree.dataRoot(), "\\" + c.gbk}), c.name) << c.name;
    }
}

// Wherever the list's decoder defines a character, the file name is that character.
TEST(FileAccess, PathDecodingAgreesWithTheDisplayForEveryCode)
{
    const auto agree = [](const Bytes &code) {
        const std::u16string shown = DecodeGbk(code);
        return shown.find(u'\uFFFD') != std::u16string::npos || DecodeGbkPath(code) == shown;
    };
    for (int b = 0; b < 256; ++b)
        EXPECT_TRUE(agree(Bytes(1, char(b)))) << b;
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail)
            EXPECT_TRUE(agree({char(lead), char(trail)})) << lead << ' ' << trail;
}

// The file layer converts a whole path at once where it can; the result must be the
// character-by-character decoding all the same, undefined, cut and four-byte codes included.
TEST(FileAccess, AWholePathConvertsAsItsCharactersOneByOne)
{
    const auto characterByCharacter = [](BytesView rest) {
        std::string native = ToUtf8(DecodeGbkPath(rest));
        std::replace(native.begin(), native.end(), '\\', '/');
        return native;
    };
    for (int lead = 0; lead < 256; ++lead)
        for (int trail = 0; trail < 256; ++trail) {
            const Bytes rest = "\\d\\"s + char(lead) + char(trail) + "\\f";
            ASSERT_EQ(NativeRest(rest), characterByCharacter(rest)) << lead << ' ' << trail;
        }
    std::mt19937 random(936);
    const char pieces[][5] = {"\\",       "a",        ".",    "\x81",
                              "\x5C",     "\xFF",     "\x80", "\xB1\xEA",
                              "\xA2\xE3", "\xA2\xA0", "\x39", "\x94\x39\xDF\x32",
                              "\x81\x30"};
    for (int i = 0; i < 5000; ++i) {
        Bytes rest;
        for (int n = int(random() % 8); n >= 0; --n)
            rest += pieces[random() % std::size(pieces)];
        ASSERT_EQ(NativeRest(rest), characterByCharacter(rest)) << testing::PrintToString(rest);
    }
}

TEST(FileAccess, InstallFolderIsTheFileSystemsOwnBytes)
{
    struct Case
    {
        const char *name;
        std::string folder;
    } cases[] = {
        {"not UTF-8", "coll\xFF"},
        {"a backslash", "a\\b"},
        {"outside GBK", "\xED\x95\x9C\xEA\xB8\x80\xF0\x9F\x93\x9A"}, // 한글📚
    };
    for (const Case &c : cases) {
        qmtest::TempTree tree;
        tree.write(c.folder + "/doc/1.htm", "page one");
        const Bytes root = tree.root().string() + "/" + c.folder;
        EXPECT_EQ(firstLine({root, "\\doc\\1.htm"}), "page one") << c.name;
    }
    EXPECT_EQ(ToUtf8(DisplayPath({"/a/\xED\x95\x9C", "\\doc\\\xB1\xEA"})),
              "/a/\xED\x95\x9C/doc/标");
}

TEST(FileAccess, LinksMustStayInsideTheirCollectionFolder)
{
    qmtest::TempTree tree, elsewhere;
    const fs::path root = tree.root();
    tree.write("doc/1.htm", "page");
    tree.write("doc/messages/1.html", "message");
    tree.write("pic/background.jpg", "picture");
    elsewhere.write("secret.txt", "secret");
    elsewhere.write("cat/index1.txt", "secret index");
    const auto link = [&](const fs::path &target, const std::string &at) {
        fs::create_symlink(target, root / at);
    };
    link("1.htm", "doc/same-folder.htm");
    link("../1.htm", "doc/messages/up-inside-doc.html");
    link(elsewhere.root() / "secret.txt", "doc/messages/out.html");
    link(elsewhere.root() / "cat", "doc/cat");
    link("../pic/background.jpg", "doc/picture-from-doc.htm");
    link("../doc/1.htm", "pic/page-from-pic.jpg");
    link("/dev/null", "doc/device.htm");
    link("/proc/self/pagemap", "doc/pagemap.htm");
    link(root / "doc" / "1.htm", "doc/absolute.htm");
    link("../../doc/1.htm", "doc/messages/out-and-back.html");

    struct Case
    {
        const char *name;
        Bytes rest;
        Bytes line; // empty: refused as access denied
    } cases[] = {
        {"link within its folder", "\\doc\\same-folder.htm", "page"},
        {"link up, still inside doc", "\\doc\\messages\\up-inside-doc.html", "page"},
        {"absolute link into its own folder", "\\doc\\absolute.htm", "page"},
        {"link out of doc and back in", "\\doc\\messages\\out-and-back.html", "page"},
        {"file outside the collection", "\\doc\\messages\\out.html", ""},
        {"category folder outside", "\\doc\\cat\\index1.txt", ""},
        {"doc reaching into pic", "\\doc\\picture-from-doc.htm", ""},
        {"pic reaching into doc", "\\pic\\page-from-pic.jpg", ""},
        {"device", "\\doc\\device.htm", ""},
        {"endless file of the system", "\\doc\\pagemap.htm", ""},
    };
    for (const Case &c : cases) {
        if (c.line.empty())
            EXPECT_EQ(openCode({tree.dataRoot(), c.rest}), IoCode::AccessDenied) << c.name;
        else
            EXPECT_EQ(firstLine({tree.dataRoot(), c.rest}), c.line) << c.name;
    }
}

TEST(FileAccess, DocMayItselfBeALinkToACollectionElsewhere)
{
    qmtest::TempTree tree, disc;
    disc.write("doc/1.htm", "page on the disc");
    disc.write("pic/background.jpg", "picture on the disc");
    tree.mkdir("pic");
    fs::create_symlink(disc.root() / "doc", tree.root() / "doc");
    fs::create_symlink(disc.root() / "pic" / "background.jpg",
                       disc.root() / "doc" / "into-the-discs-pic.htm");
    EXPECT_EQ(firstLine({tree.dataRoot(), "\\doc\\1.htm"}), "page on the disc");
    EXPECT_EQ(firstLine({tree.dataRoot(), "\\DOC\\1.htm"}), "page on the disc");
    EXPECT_EQ(openCode({tree.dataRoot(), "\\doc\\into-the-discs-pic.htm"}), IoCode::AccessDenied);
}

TEST(FileAccess, EveryRefusalClosesItsDescriptor)
{
    qmtest::TempTree tree, elsewhere;
    tree.write("doc/1.htm", "x");
    tree.mkdir("doc/new");
    ASSERT_EQ(mkfifo((tree.root() / "doc/pipe").c_str(), 0644), 0);
    fs::create_symlink(elsewhere.write("out.txt", "x"), tree.root() / "doc/out.htm");
    sparseFile(tree, "doc/huge.htm", SixtyFourMiB + 1);
    const std::size_t before = openDescriptors();
    for (const char *rest :
         {"\\doc\\new", "\\doc\\pipe", "\\doc\\out.htm", "\\doc\\huge.htm", "\\doc\\missing.htm"})
        EXPECT_THROW(TextFile({tree.dataRoot(), rest}), Failure) << rest;
    { // and a file that opens closes its descriptor with the file
        const TextFile opened({tree.dataRoot(), "\\doc\\1.htm"});
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST(FileAccess, FilesOverTheSizeLimitAreRefusedByName)
{
    qmtest::TempTree tree;
    sparseFile(tree, "doc/at-the-limit.htm", SixtyFourMiB);
    sparseFile(tree, "doc/8.htm", off_t(8) << 30);
    EXPECT_EQ(openCode({tree.dataRoot(), "\\doc\\at-the-limit.htm"}), 0);
    try {
        // Readers that pass over a missing file still let this one reach the user.
        TextFile::OpenIfPossible({tree.dataRoot(), "\\doc\\8.htm"});
        ADD_FAILURE() << "an 8 GB page was opened";
    } catch (const FileTooLarge &failure) {
        EXPECT_EQ(failure.message(),
                  "The file " + tree.dataRoot() + "/doc/8.htm is larger than 64 MB");
    }
}

TEST(FileAccess, ReadingStopsWhenAFileGrowsPastTheLimit)
{
    qmtest::TempTree tree;
    const fs::path file = tree.write("doc/growing.htm", "first line\n");
    TextFile text({tree.dataRoot(), "\\doc\\growing.htm"});
    fs::resize_file(file, SixtyFourMiB + 1);
    EXPECT_EQ(text.ReadLine(), "first line");
    EXPECT_THROW(while (!text.Eof()) text.ReadLine(), FileTooLarge);

    // The system's files of size 0 that never end, read as DataRoot's own.
    EXPECT_THROW(ReadWholeFile({"/proc/self", "\\pagemap"}, 1u << 20), FileTooLarge);
}
