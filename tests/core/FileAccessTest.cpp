#include "FileAccess.h"

#include "IoFailure.h"
#include "NativePath.h"
#include "TempTree.h"
#include "TextCodec.h"
#include "TextFile.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qm;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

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

    struct Case
    {
        const char *name;
        Bytes rest;
        int code;
    } cases[] = {
        {"exists", "\\doc\\1.htm", 0},
        {"missing file in an existing folder", "\\doc\\2.htm", 2},
        {"missing folder", "\\nodir\\1.htm", 3},
        {"a file used as a folder", "\\doc\\1.htm\\x", 3},
        {"a folder opened as a file", "\\doc\\new", 5},
        {"a pipe is not a text file", "\\pipe", 5},
        {"climbing out of the collection", "\\doc\\..\\doc\\1.htm", 5},
        {"climbing out with slashes", "/doc/../doc/1.htm", 5},
        {"a NUL byte would shorten the name", "\\doc\\1.htm\0.txt"s, 123},
        {"symbolic link loop", "\\loop-a", 40},
    };
    for (const Case &c : cases)
        EXPECT_EQ(openCode({root, c.rest}), c.code) << c.name;
    EXPECT_EQ(IoMessage(openCode({root, "\\nodir\\1.htm"})), "Invalid filename");
}

TEST(FileAccess, PathLengthLimit)
{
    qmtest::TempTree tree;
    const Bytes root = tree.dataRoot();
    const std::size_t name = MaxPathBytes - root.size() - 1;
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
    EXPECT_EQ(openCode({root, "\\\xC3\xA9.txt"}), 2) << "only ASCII letters fold";
    EXPECT_EQ(openCode({root, "\\doc\\messages\\abd.html"}), 2);
    EXPECT_EQ(openCode({root, "\\doc\\nodir\\abc.html"}), 3);
}

TEST(FileAccess, GbkTrailByteThatLooksLikeABackslash)
{
    qmtest::TempTree tree;
    // 乗 is 0x81 0x5C in code page 936; cut at the 0x5C it would name a folder "\x81".
    tree.write("\xE4\xB9\x97/f.txt", "one character");
    EXPECT_EQ(NativeSpelling("a\\\x81\x5C\\f"), "a/\xE4\xB9\x97/f");
    EXPECT_EQ(firstLine({tree.dataRoot(), "\\\x81\x5C\\f.txt"}), "one character");
    EXPECT_FALSE(ClimbsOut("\\\x81\x5C..\\x")) << "the 0x5C belongs to the character";
}

TEST(FileAccess, InstallFolderOutsideGbk)
{
    qmtest::TempTree tree;
    const std::string folder = "\xED\x95\x9C\xEA\xB8\x80\xF0\x9F\x93\x9A"; // 한글📚
    tree.write(folder + "/doc/1.htm", "page one");
    const Bytes root = EncodeGb18030(FromUtf8(tree.root().string() + "/" + folder));
    EXPECT_EQ(firstLine({root, "\\doc\\1.htm"}), "page one");
    EXPECT_EQ(ToUtf8(DisplayPath(root + "\\doc")), tree.root().string() + "/" + folder + "/doc");
}
