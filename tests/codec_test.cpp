// SPDX-License-Identifier: GPL-3.0-or-later
// The block encoder: round trips, text shape, and every way a damaged or hostile text must fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "scores/CodecAlphabets.h"
#include "scores/FileCodec.h"

namespace kobble {
namespace {

// Byte i is i * 37 + 11 cut to eight bits: 11, 48, 85, 122 and, at i = 7, 270 - 256 = 14. As 37 is
// odd, any 256 bytes in a row hold each byte value once.
std::vector<std::uint8_t> Pattern(std::size_t n) {
    std::vector<std::uint8_t> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return b;
}

std::size_t CountCodeChars(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return c != '\n'; }));
}

// Sorting a row and the base string must give the same text, which proves a permutation: a doubled
// character would have pushed another one out. The set then catches two equal rows, which would
// leave it smaller than the count.
TEST(CodecAlphabets, EveryRowIsAnOrderOfTheSame64Characters) {
    const std::string base = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789()";
    std::set<std::string_view> distinct;
    for (std::string_view row : kCodecAlphabets) {
        std::string sorted(row);
        std::sort(sorted.begin(), sorted.end());
        std::string expected = base;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected);
        distinct.insert(row);
    }
    EXPECT_EQ(distinct.size(), kCodecAlphabetCount);
}

// The lengths include 0, the limit of 51200 and each remainder modulo 3. The remainder decides how
// many bits of the last six-bit character are left over.
TEST(FileCodec, RoundTripsEveryLength) {
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 1024u, 1268u, 51200u}) {
        const auto data = Pattern(n);
        const auto decoded = decodeBlock(encodeBlock(data));
        ASSERT_TRUE(decoded.ok()) << "n=" << n << ": " << decoded.reason().detail;
        EXPECT_EQ(decoded.value(), data) << "n=" << n;
    }
}

// A text carries (n + 8) * 8 bits, six to a character and rounded up, where the 8 extra bytes are
// the header: 1024 bytes give 8256 / 6 = 1376 characters. A line feed follows each full 78
// characters, so 1376 of them have 17.
TEST(FileCodec, TextShapeForTheTwoFileSizes) {
    struct Case { std::size_t n, chars, lineFeeds; };
    for (const Case c : {Case{1024, 1376, 17}, Case{1268, 1702, 21}, Case{70, 104, 1}}) {
        const std::string text = encodeBlock(Pattern(c.n));
        EXPECT_EQ(CountCodeChars(text), c.chars) << c.n;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(c.lineFeeds)) << c.n;
        EXPECT_EQ(text.find('\n'), 78u) << c.n;
    }
    // 50 bytes make exactly 78 characters: a text whose length is a multiple of 78 ends with a line feed.
    EXPECT_EQ(encodeBlock(Pattern(50)).back(), '\n');
}

// Pins the format: files written by one copy of the game must read in every other.
TEST(FileCodec, KnownTexts) {
    const std::uint8_t word[] = {'K', 'o', 'b', 'b', 'l', 'e', '!'};
    EXPECT_EQ(encodeBlock(word, sizeof word), "zo4l1F(FeSkj35M)tlEg");
    // An empty block still has its header, 64 bits in 11 characters. A null pointer has to be
    // accepted when the length is 0.
    EXPECT_EQ(encodeBlock(nullptr, 0), "h5J02a4sS8R");
}

TEST(FileCodec, AnyChangedCharacterAfterTheHeaderFailsTheChecksum) {
    // 64 bytes and the header make 576 bits, exactly 96 characters, so no character has spare bits
    // whose change could go unnoticed.
    const std::string text = encodeBlock(Pattern(64));
    const std::string base = std::string(kCodecAlphabets[0]);
    std::size_t codeIndex = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] == '\n') continue;
        // The first 11 characters hold the header and two bits of data. A change there could alter
        // the claimed length and fail for another reason than the checksum.
        if (codeIndex++ < 11) continue;
        for (char replacement : {base[(base.find(text[pos]) + 1) % 64], base[(base.find(text[pos]) + 29) % 64]}) {
            std::string damaged = text;
            damaged[pos] = replacement;
            const auto r = decodeBlock(damaged);
            EXPECT_FALSE(r.ok()) << "position " << pos;
            EXPECT_NE(r.reason().detail.find("checksum"), std::string::npos) << r.reason().detail;
        }
    }
}

TEST(FileCodec, WhiteSpaceAnywhereDoesNotMatter) {
    const auto data = Pattern(1024);
    const std::string text = encodeBlock(data);
    std::string spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        spaced += text[i];
        if (text[i] == '\n') spaced.back() = '\r', spaced += '\n';  // stored as CR LF
        if (i % 5 == 0) spaced += " \t";
        if (i % 7 == 0) spaced += "\r\n";
    }
    const auto decoded = decodeBlock(" \n" + spaced + "\n\n");
    ASSERT_TRUE(decoded.ok()) << decoded.reason().detail;
    EXPECT_EQ(decoded.value(), data);
}

TEST(FileCodec, ReadingStopsAtTheFirstNul) {
    const auto data = Pattern(20);
    // The NUL is appended as a string of its own because a literal would end at it. Were the tail
    // read, its '!' is in no alphabet and its letters would spoil the character count.
    const std::string text = encodeBlock(data) + std::string(1, '\0') + "garbage!";
    const auto decoded = decodeBlock(text);
    ASSERT_TRUE(decoded.ok()) << decoded.reason().detail;
    EXPECT_EQ(decoded.value(), data);
}

TEST(FileCodec, DamagedTextsFail) {
    const std::string text = encodeBlock(Pattern(100));
    std::string foreign = text, control = text, high = text, missing = text, extra = text;
    foreign[40] = '*';
    control[40] = '\x01';
    high[40] = '\xE9';
    // 100 bytes need 144 characters. Erasing or inserting one leaves 143 or 145, which no longer
    // agrees with the length in the header.
    missing.erase(40, 1);
    extra.insert(40, 1, text[41]);
    const struct { const char* what; std::string text; } cases[] = {
        {"foreign printable character", foreign},
        {"control character", control},
        {"byte above 127", high},
        {"missing character", missing},
        {"extra character", extra},
        {"empty", ""},
        {"white space only", " \n\t\r"},
        {"header cut short", text.substr(0, 10)},
        {"header only", text.substr(0, 11)},
    };
    for (const auto& c : cases) EXPECT_FALSE(decodeBlock(c.text).ok()) << c.what;
}

// Builds a header whose length word claims `n` bytes; the rest of the text is absent.
std::string HeaderClaiming(std::uint32_t n, std::size_t tailChars) {
    std::vector<std::uint8_t> header(9, 0);  // checksum 0, length word n
    // The length word is little-endian in bytes 4 to 7: 51201 is 0xC801, so they become 01 C8 00
    // 00. The ninth byte is there because 11 groups read 66 bits, two more than the header has.
    for (int i = 0; i < 4; ++i) header[4 + i] = static_cast<std::uint8_t>(n >> (8 * i));
    std::string text;
    for (std::size_t k = 0; k < 11; ++k) {
        unsigned v = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            // Bits are taken lowest first, both within a byte and within a group, so group 1
            // starts with bits 6 and 7 of byte 0 and goes on with bits 0 to 3 of byte 1.
            const std::size_t bit = 6 * k + i;
            v |= ((header[bit / 8] >> (bit % 8)) & 1u) << i;
        }
        // with checksum 0 the row of group k is k mod 133 for every k
        text += kCodecAlphabets[k][v];
    }
    return text + std::string(tailChars, 'A');
}

TEST(FileCodec, LengthAboveTheLimitFailsWithoutAllocating) {
    // A claim of 4 GB minus a little, with a character count that would match a 60000-byte block.
    const auto huge = decodeBlock(HeaderClaiming(0xFFFFFFF0u, 10));
    EXPECT_FALSE(huge.ok());
    EXPECT_NE(huge.reason().detail.find("limit"), std::string::npos) << huge.reason().detail;
    // The count fits a 51201-byte block, (51209 * 8 + 5) / 6 = 68279 characters, so the claimed
    // length itself is what must be refused, one byte above the longest block that round trips.
    const std::size_t charsFor51201 = ((51201 + 8) * 8 + 5) / 6;
    const auto over = decodeBlock(HeaderClaiming(51201, charsFor51201 - 11));
    EXPECT_FALSE(over.ok());
    EXPECT_NE(over.reason().detail.find("limit"), std::string::npos) << over.reason().detail;
}

}  // namespace
}  // namespace kobble
