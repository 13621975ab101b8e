// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuiltSample.h"
#include "CollectionLayout.h"
#include "TextCodec.h"
#include "global.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace qmtest;
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> collectionFiles()
{
    std::vector<fs::path> files;
    for (const auto &entry : fs::recursive_directory_iterator(SampleRuntimeDir() / "doc"))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

} // namespace

TEST(SampleEncoding, EveryFileIsCodePage936)
{
    const std::vector<fs::path> files = collectionFiles();
    ASSERT_GT(files.size(),
              std::size_t(qm::layout::ForumPageCount + decltype(qm::Global::Categories)::Capacity))
        << "the sample collection was not built";
    for (const fs::path &file : files) {
        const std::string bytes = ReadBytes(file);
        EXPECT_FALSE(bytes.empty()) << file;
        EXPECT_TRUE(DecodeGbkStrictly(bytes)) << file << " holds bytes that are not GBK";
        EXPECT_EQ(bytes.find('\x1A'), std::string::npos) << file << " would end at its Ctrl-Z";
    }
}

TEST(SampleEncoding, EveryNameHasACodePage936Spelling)
{
    // The program names files in code page 936; a name without such a spelling is unreachable.
    for (const fs::path &file : collectionFiles()) {
        for (const fs::path &part : fs::relative(file, SampleRuntimeDir())) {
            const std::u16string name = qm::FromUtf8(part.string());
            EXPECT_EQ(qm::DecodeGbk(qm::EncodeGbk(name)), name) << file;
        }
    }
}
