// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgressiveBomb.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace qmtest {
namespace {

// Luma sampled 4 x 4 against each chroma component, so that chroma adds few blocks.
constexpr int LumaSampling = 4;
constexpr int MaxAl = 13;
constexpr int LongestRun = 32767; // the longest end-of-band run one symbol codes

class BitWriter
{
public:
    explicit BitWriter(std::string &out) : out_(out) {}
    ~BitWriter() { flush(); }

    void put(std::uint32_t bits, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            byte_ = std::uint8_t((byte_ << 1) | ((bits >> i) & 1));
            if (++filled_ == 8)
                emit();
        }
    }
    // A run of zero bits, written a byte at a time.
    void zeros(std::int64_t count)
    {
        while (filled_ != 0 && count > 0) {
            put(0, 1);
            --count;
        }
        out_.append(std::size_t(count / 8), '\0');
        put(0, int(count % 8));
    }

private:
    void emit()
    {
        out_ += char(byte_);
        if (byte_ == 0xFF)
            out_ += '\0';
        byte_ = 0;
        filled_ = 0;
    }
    void flush()
    {
        while (filled_ != 0)
            put(1, 1);
    }

    std::string &out_;
    std::uint8_t byte_ = 0;
    int filled_ = 0;
};

void marker(std::string &out, std::uint8_t code, const std::vector<std::uint8_t> &payload)
{
    out += char(0xFF);
    out += char(code);
    const std::size_t length = payload.size() + 2;
    out += char(length >> 8);
    out += char(length & 0xFF);
    out.append(payload.begin(), payload.end());
}

// DC table: one symbol, difference category 0, coded as a single 0 bit. AC table: the 15
// end-of-band run symbols EOB0 to EOB14, each a 4-bit code equal to its run class.
std::vector<std::uint8_t> huffmanTables()
{
    std::vector<std::uint8_t> t{0x00, 1};
    t.insert(t.end(), 15, 0);
    t.push_back(0x00);
    t.push_back(0x10);
    t.insert(t.end(), {0, 0, 0, 15});
    t.insert(t.end(), 12, 0);
    for (int n = 0; n <= 14; ++n)
        t.push_back(std::uint8_t(n << 4));
    return t;
}

void endOfBandRuns(std::string &out, std::int64_t blocks)
{
    BitWriter bits(out);
    while (blocks > 0) {
        const std::int64_t run = std::min<std::int64_t>(blocks, LongestRun);
        int n = 0;
        while ((std::int64_t(2) << n) <= run)
            ++n;
        bits.put(std::uint32_t(n), 4);
        bits.put(std::uint32_t(run - (std::int64_t(1) << n)), n);
        blocks -= run;
    }
}

void scan(std::string &out, int component, int band, int ah, int al, std::int64_t blocks)
{
    marker(out, 0xDA,
           {1, std::uint8_t(component), 0x00, std::uint8_t(band), std::uint8_t(band),
            std::uint8_t(ah << 4 | al)});
    if (band == 0)
        BitWriter(out).zeros(blocks);
    else
        endOfBandRuns(out, blocks);
}

// Each band's first scan at the lowest bit, then its refinements bit by bit.
int acScans(std::string &out, int component, std::int64_t blocks, int budget)
{
    int written = 0;
    for (int band = 1; band <= 63 && written < budget; ++band) {
        scan(out, component, band, 0, MaxAl, blocks);
        ++written;
        for (int al = MaxAl - 1; al >= 0 && written < budget; --al, ++written)
            scan(out, component, band, al + 1, al, blocks);
    }
    return written;
}

} // namespace

std::string ProgressiveBomb(int side, int scans, bool cut)
{
    if (side <= 0 || side > 65535 || scans < 3)
        throw std::invalid_argument("no such picture");
    const auto blocksOf = [](int pixels) { return (std::int64_t(pixels) + 7) / 8; };
    const int chromaSide = (side + LumaSampling - 1) / LumaSampling;
    const std::int64_t luma = blocksOf(side) * blocksOf(side);
    const std::int64_t chroma = blocksOf(chromaSide) * blocksOf(chromaSide);

    std::string out = "\xFF\xD8";
    std::vector<std::uint8_t> quant{0x00};
    quant.insert(quant.end(), 64, 1);
    marker(out, 0xDB, quant);
    const auto hi = std::uint8_t(side >> 8), lo = std::uint8_t(side & 0xFF);
    const std::uint8_t sampling = LumaSampling << 4 | LumaSampling;
    marker(out, 0xC2, {8, hi, lo, hi, lo, 3, 1, sampling, 0, 2, 0x11, 0, 3, 0x11, 0});
    marker(out, 0xC4, huffmanTables());
    for (int component = 1; component <= 3; ++component)
        scan(out, component, 0, 0, 0, component == 1 ? luma : chroma);
    int left = scans - 3;
    left -= acScans(out, 1, luma, left);
    left -= acScans(out, 2, chroma, left);
    left -= acScans(out, 3, chroma, left);
    if (left != 0)
        throw std::invalid_argument("too many scans for one picture");
    if (!cut)
        out += "\xFF\xD9";
    return out;
}

} // namespace qmtest
