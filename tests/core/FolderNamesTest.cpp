// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderNames.h"

#include "TempTree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using namespace qm;

// Found ignoring ASCII letter case only, the smallest of names alike; bytes that sort between
// the capitals and the small letters, and those above 127, keep the order the search relies on.
TEST(FolderNames, FindsTheSmallestNameEqualIgnoringCase)
{
    qmtest::TempTree tree;
    for (const char *name : {"Abc", "aBC", "abd", "ab", "ab_", "abZ", "ab~", "\xC3\x89.txt",
                             "\xE6\xA0\x87.TXT", "Z", "_"})
        tree.write(name, "");
    for (int i = 0; i < 200; ++i)
        tree.write("n" + std::to_string(i), "");
    const int folder = open(tree.root().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const auto names = FolderNames::Read(folder);
    close(folder);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->size(), 213u) << "with . and ..";

    struct Case
    {
        const char *name;
        const char *lookFor;
        std::optional<std::string> found;
    } cases[] = {
        {"the smallest of two alike", "ABC", "Abc"},
        {"its own spelling", "aBC", "Abc"},
        {"a name alone", "ABD", "abd"},
        {"a shorter name", "AB", "ab"},
        {"an underscore after the letters", "AB_", "ab_"},
        {"a capital before the underscore", "abz", "abZ"},
        {"a byte above the letters", "AB~", "ab~"},
        {"a single letter", "z", "Z"},
        {"only ASCII letters fold", "\xC3\xA9.txt", std::nullopt},
        {"bytes above 127", "\xE6\xA0\x87.txt", "\xE6\xA0\x87.TXT"},
        {"a prefix is not the name", "a", std::nullopt},
        {"nor a longer name", "abcd", std::nullopt},
        {"one of many", "N150", "n150"},
        {"missing", "m", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(names->FindIgnoringCase(c.lookFor), c.found) << c.name;
}
