#include "FastScan.h"

#include <gtest/gtest.h>
#include <random>

using namespace qm;

// The block-wise scans agree with the plain library searches at every length and offset,
// the ends of the sixteen-byte blocks included.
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
    }
}
