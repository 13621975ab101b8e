// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FastScan.h"

#include <gtest/gtest.h>
#include <random>

using namespace qm;

// The block-wise scans agree with plain searches at every length and offset, the ends of
// the sixteen- and 32-byte blocks included.
TEST(FastScan, AgreesWithPlainSearches)
{
    std::mt19937 random(936);
    const char alphabet[] = "<li>!-end:\r\n\x1A"
                            "ab";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    const std::string patterns[] = {"<li>", "<!--end:", ":<p>", "<hr",
                                    "END>", "<",        "ab",   "Follow Ups:"};
    for (int round = 0; round < 20000; ++round) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 70)(random), ' ');
        for (char &c : text)
            c = alphabet[pick(random)];
        for (const std::string &pattern : patterns)
            ASSERT_EQ(FastScan::Find(text, pattern), std::string_view(text).find(pattern))
                << pattern << " in " << text;
        ASSERT_EQ(FastScan::FindLineBreakOrEnd(text.data(), text.size()),
                  std::min(text.find_first_of("\r\n\x1A"), text.size()))
            << text;
        ASSERT_EQ(FastScan::FindAnyOf(text.data(), text.size(), '\r', '\n', '<', ':'),
                  std::min(text.find_first_of("\r\n<:"), text.size()))
            << text;
        const std::size_t from = std::uniform_int_distribution<std::size_t>(0, 8)(random);
        std::size_t pairOrLoneCr = std::string::npos;
        for (std::size_t i = from; i + 1 < text.size() && pairOrLoneCr == std::string::npos; ++i) {
            const std::string_view two = std::string_view(text).substr(i, 2);
            if ((two[0] == '\r' && two[1] != '\n') || two == "<l" || two == "<!")
                pairOrLoneCr = i;
        }
        ASSERT_EQ(FastScan::FindPairOrLoneCr(text, from, {'<', 'l'}, {'<', '!'}), pairOrLoneCr)
            << from << " in " << text;
    }
}
