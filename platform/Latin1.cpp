// SPDX-License-Identifier: GPL-3.0-or-later
// Latin-1 <-> UTF-8 (every Latin-1 byte is one code point below 256), and the printable bytes.
#include "platform/Latin1.h"

namespace kobble {

// Converts text between Latin-1 and UTF-8 and tests for printable bytes. ASCII bytes pass
// unchanged both ways, and 0x80 to 0xFF take two bytes in UTF-8.
std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            // The top two bits go in the lead byte, the low six in the next: 0xE9 gives 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

std::string Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        int length = 1;
        if (b >= 0xF0) length = 4;
        else if (b >= 0xE0) length = 3;
        else if (b >= 0xC0) length = 2;
        // Only leads 0xC2 and 0xC3 encode 0x80 to 0xFF; 0xC4 starts at 0x100.
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else if (length == 2 && i + 1 < utf8.size() && b >= 0xC2 && b <= 0xC3 &&
                   (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            out += static_cast<char>(((b & 0x03) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
        }
        // Skips the length the lead byte claims, even when nothing was written; a stray
        // continuation byte counts as one.
        i += length;
    }
    return out;
}

bool IsPrintableLatin1(unsigned char c) { return (c >= 0x20 && c <= 0x7E) || c >= 0xA0; }

// Empty text passes; a line break fails.
bool IsPrintableLatin1(std::string_view text) {
    for (const char c : text) {
        if (!IsPrintableLatin1(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace kobble
