// SPDX-License-Identifier: GPL-3.0-or-later
// The block encoder: an additive checksum over 32-bit words, then 6-bit groups through rotating alphabets.
#include "scores/FileCodec.h"

#include <array>

#include "scores/CodecAlphabets.h"

namespace kobble {
namespace {

constexpr std::size_t kHeaderBytes = 8;   // checksum word, then length word
constexpr std::size_t kHeaderChars = 11;  // 66 bits: enough for both header words
constexpr std::size_t kLineLength = 78;

using InverseRow = std::array<std::int8_t, 256>;

// For every row, the 6-bit value of each byte, -1 for bytes outside the row.
constexpr std::array<InverseRow, kCodecAlphabetCount> BuildInverse() {
    std::array<InverseRow, kCodecAlphabetCount> inverse{};
    for (std::size_t r = 0; r < kCodecAlphabetCount; ++r) {
        inverse[r].fill(-1);
        for (std::size_t v = 0; v < kCodecAlphabetSize; ++v) {
            inverse[r][static_cast<unsigned char>(kCodecAlphabets[r][v])] = static_cast<std::int8_t>(v);
        }
    }
    return inverse;
}
constexpr std::array<InverseRow, kCodecAlphabetCount> kInverse = BuildInverse();

// Groups that start inside the checksum word use fixed rows; the rest rotate with the checksum.
std::size_t AlphabetRow(std::uint32_t k, std::uint32_t checksum) {
    if (k < 6) return k % kCodecAlphabetCount;
    const std::uint32_t mixed = k + (checksum >> (k % 7));
    return mixed % kCodecAlphabetCount;
}

std::size_t CodeCharCount(std::size_t n) { return ((n + kHeaderBytes) * 8 + 5) / 6; }

std::uint32_t LoadWord(const std::vector<std::uint8_t>& b, std::size_t o) {
    return static_cast<std::uint32_t>(b[o]) | static_cast<std::uint32_t>(b[o + 1]) << 8 |
           static_cast<std::uint32_t>(b[o + 2]) << 16 | static_cast<std::uint32_t>(b[o + 3]) << 24;
}

void StoreWord(std::vector<std::uint8_t>& b, std::size_t o, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) b[o + i] = static_cast<std::uint8_t>(w >> (8 * i));
}

// Adds delta to every complete word from offset 4 on and returns the sum of the words afterwards.
std::uint32_t ShiftWords(std::vector<std::uint8_t>& b, std::uint32_t delta) {
    std::uint32_t sum = 0;
    for (std::size_t o = 4; o + 4 <= b.size(); o += 4) {
        const std::uint32_t w = LoadWord(b, o) + delta;
        StoreWord(b, o, w);
        sum += w;
    }
    return sum;
}

bool IsSkipped(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

// Reads code characters into a bit buffer; stops at a foreign character or when the buffer is full.
class BitReader {
public:
    BitReader(std::string_view text, std::vector<std::uint8_t>& out) : text_(text), out_(out) {}

    // Decodes up to `chars` more code characters; false at a foreign character or the text's end.
    bool Read(std::size_t chars, std::uint32_t checksum) {
        for (std::size_t done = 0; done < chars; ++done) {
            while (pos_ < text_.size() && IsSkipped(text_[pos_])) ++pos_;
            if (pos_ == text_.size()) return false;
            const unsigned char c = static_cast<unsigned char>(text_[pos_++]);
            const std::int8_t v = kInverse[AlphabetRow(group_, checksum)][c];
            if (v < 0) return false;
            Put(static_cast<unsigned>(v));
            ++group_;
        }
        return true;
    }

private:
    // Bits enter above those held; whole bytes leave from the bottom. Bits past the buffer's end
    // (the last character's spare high bits) are dropped.
    void Put(unsigned value) {
        if (byte_ == out_.size()) return;
        held_ |= static_cast<std::uint32_t>(value) << heldBits_;
        heldBits_ += 6;
        for (; heldBits_ >= 8 && byte_ < out_.size(); heldBits_ -= 8, held_ >>= 8) {
            out_[byte_++] = static_cast<std::uint8_t>(held_);
        }
    }

    std::string_view text_;
    std::vector<std::uint8_t>& out_;
    std::size_t pos_ = 0;
    std::uint32_t group_ = 0;
    std::size_t byte_ = 0;
    std::uint32_t held_ = 0;
    int heldBits_ = 0;
};

std::size_t CountCodeRange(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 33 && u <= 127) ++n;
    }
    return n;
}

}  // namespace

std::string encodeBlock(const std::uint8_t* data, std::size_t n) {
    std::vector<std::uint8_t> work(kHeaderBytes, 0);
    work.insert(work.end(), data, data + n);
    StoreWord(work, 4, static_cast<std::uint32_t>(n));
    const std::uint32_t checksum = ShiftWords(work, 0);
    StoreWord(work, 0, checksum);
    ShiftWords(work, checksum);

    const std::size_t chars = CodeCharCount(n);
    std::string text;
    text.reserve(chars + chars / kLineLength + 1);
    std::uint32_t held = 0;  // bits not yet emitted, lowest first
    int heldBits = 0;
    std::size_t byte = 0;
    for (std::size_t k = 0; k < chars; ++k) {
        if (heldBits < 6 && byte < work.size()) {
            held |= static_cast<std::uint32_t>(work[byte++]) << heldBits;
            heldBits += 8;
        }
        const unsigned value = held & 63u;  // the last group holds only the 2 or 4 bits left
        held >>= 6;
        heldBits -= 6;
        text += kCodecAlphabets[AlphabetRow(static_cast<std::uint32_t>(k), checksum)][value];
        if ((k + 1) % kLineLength == 0) text += '\n';
    }
    return text;
}

std::string encodeBlock(const std::vector<std::uint8_t>& data) { return encodeBlock(data.data(), data.size()); }

Result<std::vector<std::uint8_t>, DecodeFailure> decodeBlock(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    const std::size_t codeChars = CountCodeRange(text);

    std::vector<std::uint8_t> header(kHeaderBytes, 0);  // 64 of the 66 bits; the last 2 belong to the data
    std::uint32_t checksum = 0;
    {
        BitReader reader(text, header);
        // The first six characters need no checksum; the next five need the one they complete.
        if (!reader.Read(6, 0) || !reader.Read(kHeaderChars - 6, LoadWord(header, 0))) {
            return Fail(DecodeFailure{"not a code text (a foreign character or too short)"});
        }
        checksum = LoadWord(header, 0);
    }
    const std::uint32_t n = LoadWord(header, 4) - checksum;
    if (n > kMaxDecodedBlock)
        return Fail(DecodeFailure{"the stated length " + std::to_string(n) + " is above the limit"});
    if (CodeCharCount(n) != codeChars)
        return Fail(DecodeFailure{"the number of code characters does not match the length", true});

    std::vector<std::uint8_t> work(n + kHeaderBytes, 0);
    BitReader reader(text, work);
    if (!reader.Read(codeChars, checksum)) return Fail(DecodeFailure{"a foreign character in the code text", true});
    if (ShiftWords(work, 0u - checksum) != checksum) return Fail(DecodeFailure{"the checksum does not match", true});
    return std::vector<std::uint8_t>(work.begin() + kHeaderBytes, work.end());
}

}  // namespace kobble
