// SPDX-License-Identifier: GPL-3.0-or-later
// Reading decimal numbers out of the game's text files the way the original line formats expect.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kobble {

// Reads a signed decimal integer after white space from the front of text and consumes it; nothing
// (and text untouched) when no digit follows. Values beyond 32 bits are clamped.
std::optional<std::int32_t> TakeInteger(std::string_view& text);

// A line's leading integer; no digits gives 0.
std::int32_t LeadingInteger(std::string_view line);

}  // namespace kobble
