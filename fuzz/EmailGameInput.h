// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail fuzzers' input: 'R' and a decoded record (so the field checks are reached without a
// valid checksum), or any other input as a whole file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "email/EmailGameFile.h"

namespace kobble::fuzz {

inline Result<EmailGame, Refusal> ParseFuzzedGame(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!input.empty() && input.front() == 'R') return ParseEmailGameRecord(std::vector<std::uint8_t>(data + 1, data + size));
    return DecodeEmailGameFile(input);
}

}  // namespace kobble::fuzz
