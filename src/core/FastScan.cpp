// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FastScan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define QM_AVX2_BLOCKS 1
#endif

namespace qm::FastScan {
namespace {

// Markers are a few bytes long: comparing inline beats a call to memcmp.
bool matchesAt(const char *at, BytesView pattern)
{
    for (std::size_t k = 1; k + 1 < pattern.size(); ++k) {
        if (at[k] != pattern[k])
            return false;
    }
    return true;
}

#if defined(QM_AVX2_BLOCKS)
// The whole-buffer searches run at memory speed only with 32-byte blocks; the build targets
// CPUs without them, so they are chosen when the program runs.
const bool HasAvx2 = __builtin_cpu_supports("avx2");

// Find's block loop, 32 positions at a time from `i`; npos when no block before
// `positions` holds the pattern, with `i` left where the blocks stopped.
__attribute__((target("avx2"))) std::size_t findBlocks(const char *data, std::size_t positions,
                                                       BytesView pattern, std::size_t &i)
{
    const std::size_t m = pattern.size();
    const std::size_t s = m > 1 ? 1 : 0;
    const __m256i firsts = _mm256_set1_epi8(pattern.front());
    const __m256i seconds = _mm256_set1_epi8(pattern[s]);
    const __m256i lasts = _mm256_set1_epi8(pattern.back());
    for (; i + 32 <= positions; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + i + s));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + i + m - 1));
        const __m256i hit = _mm256_and_si256(
            _mm256_and_si256(_mm256_cmpeq_epi8(a, firsts), _mm256_cmpeq_epi8(b, seconds)),
            _mm256_cmpeq_epi8(c, lasts));
        for (auto mask = unsigned(_mm256_movemask_epi8(hit)); mask; mask &= mask - 1) {
            const unsigned bit = unsigned(__builtin_ctz(mask));
            if (matchesAt(data + i + bit, pattern))
                return i + bit;
        }
    }
    return BytesView::npos;
}

// FindPairOrLoneCr's block loop, in the same way; the blocks stop 32 bytes before `size`.
__attribute__((target("avx2"))) std::size_t pairOrLoneCrBlocks(const char *data, std::size_t size,
                                                               Pair a, Pair b, std::size_t &i)
{
    const __m256i cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
    const __m256i a0 = _mm256_set1_epi8(a[0]), a1 = _mm256_set1_epi8(a[1]);
    const __m256i b0 = _mm256_set1_epi8(b[0]), b1 = _mm256_set1_epi8(b[1]);
    for (; i + 33 <= size; i += 32) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + i + 1));
        const __m256i loneCr =
            _mm256_andnot_si256(_mm256_cmpeq_epi8(y, lf), _mm256_cmpeq_epi8(x, cr));
        const __m256i pairA = _mm256_and_si256(_mm256_cmpeq_epi8(x, a0), _mm256_cmpeq_epi8(y, a1));
        const __m256i pairB = _mm256_and_si256(_mm256_cmpeq_epi8(x, b0), _mm256_cmpeq_epi8(y, b1));
        const auto mask =
            unsigned(_mm256_movemask_epi8(_mm256_or_si256(loneCr, _mm256_or_si256(pairA, pairB))));
        if (mask)
            return i + unsigned(__builtin_ctz(mask));
    }
    return BytesView::npos;
}

// FindAnyOf's block loop, in the same way.
__attribute__((target("avx2"))) std::size_t anyOfBlocks(const char *data, std::size_t size, char a,
                                                        char b, char c, char d, std::size_t &i)
{
    const __m256i as = _mm256_set1_epi8(a), bs = _mm256_set1_epi8(b);
    const __m256i cs = _mm256_set1_epi8(c), ds = _mm256_set1_epi8(d);
    for (; i + 32 <= size; i += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + i));
        const __m256i hit =
            _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(v, as), _mm256_cmpeq_epi8(v, bs)),
                            _mm256_or_si256(_mm256_cmpeq_epi8(v, cs), _mm256_cmpeq_epi8(v, ds)));
        if (const auto mask = unsigned(_mm256_movemask_epi8(hit)))
            return i + unsigned(__builtin_ctz(mask));
    }
    return BytesView::npos;
}
#endif

} // namespace

// Candidates are the places where the first, second and last byte of the pattern match;
// only those are compared in full.
std::size_t Find(BytesView text, BytesView pattern)
{
    const std::size_t m = pattern.size();
    if (m == 0)
        return 0;
    if (text.size() < m)
        return BytesView::npos;
    const char first = pattern.front();
    const char last = pattern.back();
    const char *data = text.data();
    const std::size_t positions = text.size() - m + 1;
    std::size_t i = 0;
#if defined(QM_AVX2_BLOCKS)
    if (HasAvx2 && positions >= 32) {
        if (const std::size_t at = findBlocks(data, positions, pattern, i); at != BytesView::npos)
            return at;
    }
#endif
#if defined(__SSE2__)
    // The second byte as well: in markup, '<' and a last '>' or 'r' lead on all too often.
    const std::size_t s = m > 1 ? 1 : 0;
    const __m128i firsts = _mm_set1_epi8(first);
    const __m128i seconds = _mm_set1_epi8(pattern[s]);
    const __m128i lasts = _mm_set1_epi8(last);
    for (; i + 16 <= positions; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + s));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + m - 1));
        unsigned mask = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(a, firsts), _mm_cmpeq_epi8(b, seconds)),
                          _mm_cmpeq_epi8(c, lasts))));
        while (mask) {
            const unsigned bit = unsigned(__builtin_ctz(mask));
            if (matchesAt(data + i + bit, pattern))
                return i + bit;
            mask &= mask - 1;
        }
    }
#endif
    for (; i < positions; ++i) {
        if (data[i] == first && data[i + m - 1] == last && matchesAt(data + i, pattern))
            return i;
    }
    return BytesView::npos;
}

std::size_t FindLineBreakOrEnd(const char *data, std::size_t size)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i ctrlZ = _mm_set1_epi8(26);
    const auto block = [&](std::size_t at, unsigned done) -> std::size_t {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)),
                                         _mm_cmpeq_epi8(v, ctrlZ));
        const unsigned mask = unsigned(_mm_movemask_epi8(hit)) >> done << done;
        return mask ? at + unsigned(__builtin_ctz(mask)) : size;
    };
    if (size >= 16) {
        for (; i + 16 <= size; i += 16) {
            if (const std::size_t found = block(i, 0); found != size)
                return found;
        }
        return i == size ? size : block(size - 16, unsigned(i - (size - 16)));
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == '\n' || data[i] == '\r' || data[i] == 26)
            return i;
    }
    return size;
}

std::size_t FindPairOrLoneCr(BytesView text, std::size_t from, Pair a, Pair b)
{
    const char *data = text.data();
    const std::size_t size = text.size();
    std::size_t i = from;
#if defined(QM_AVX2_BLOCKS)
    if (HasAvx2) {
        if (const std::size_t at = pairOrLoneCrBlocks(data, size, a, b, i); at != BytesView::npos)
            return at;
    }
#endif
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    const __m128i a0 = _mm_set1_epi8(a[0]), a1 = _mm_set1_epi8(a[1]);
    const __m128i b0 = _mm_set1_epi8(b[0]), b1 = _mm_set1_epi8(b[1]);
    for (; i + 17 <= size; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + 1));
        const __m128i loneCr = _mm_andnot_si128(_mm_cmpeq_epi8(y, lf), _mm_cmpeq_epi8(x, cr));
        const __m128i pairA = _mm_and_si128(_mm_cmpeq_epi8(x, a0), _mm_cmpeq_epi8(y, a1));
        const __m128i pairB = _mm_and_si128(_mm_cmpeq_epi8(x, b0), _mm_cmpeq_epi8(y, b1));
        const auto mask =
            unsigned(_mm_movemask_epi8(_mm_or_si128(loneCr, _mm_or_si128(pairA, pairB))));
        if (mask)
            return i + unsigned(__builtin_ctz(mask));
    }
#endif
    for (; i + 1 < size; ++i) {
        const char x = data[i], y = data[i + 1];
        if ((x == '\r' && y != '\n') || (x == a[0] && y == a[1]) || (x == b[0] && y == b[1]))
            return i;
    }
    return BytesView::npos;
}

std::size_t FindAnyOf(const char *data, std::size_t size, char a, char b, char c, char d)
{
    std::size_t i = 0;
#if defined(QM_AVX2_BLOCKS)
    if (HasAvx2) {
        if (const std::size_t at = anyOfBlocks(data, size, a, b, c, d, i); at != BytesView::npos)
            return at;
    }
#endif
#if defined(__SSE2__)
    const __m128i as = _mm_set1_epi8(a), bs = _mm_set1_epi8(b);
    const __m128i cs = _mm_set1_epi8(c), ds = _mm_set1_epi8(d);
    for (; i + 16 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, as), _mm_cmpeq_epi8(v, bs)),
                         _mm_or_si128(_mm_cmpeq_epi8(v, cs), _mm_cmpeq_epi8(v, ds)));
        if (const auto mask = unsigned(_mm_movemask_epi8(hit)))
            return i + unsigned(__builtin_ctz(mask));
    }
#endif
    for (; i < size; ++i) {
        const char x = data[i];
        if (x == a || x == b || x == c || x == d)
            return i;
    }
    return size;
}

} // namespace qm::FastScan
