// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own block encoder: bytes to checksummed text of 64 code characters and back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace kobble {

// The largest block decodeBlock accepts; longer claims fail before anything is allocated.
inline constexpr std::uint32_t kMaxDecodedBlock = 51200;

// The code text of n bytes: ceil((n + 8) * 8 / 6) code characters with a line feed after every 78th.
std::string encodeBlock(const std::uint8_t* data, std::size_t n);
std::string encodeBlock(const std::vector<std::uint8_t>& data);

// Why a text did not decode.
struct DecodeFailure {
    std::string detail;
    // The failure came after a header stating a block's length that the limit allows: the text was
    // code text once and has been cut or altered since, rather than never having been code text.
    bool damaged = false;
};

// Decodes code text (read up to its first NUL, tab, line feed, carriage return and space skipped).
// Outside input: any text gives either the block or a reason, never more than kMaxDecodedBlock bytes.
Result<std::vector<std::uint8_t>, DecodeFailure> decodeBlock(std::string_view text);

}  // namespace kobble
