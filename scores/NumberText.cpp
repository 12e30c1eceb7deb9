// SPDX-License-Identifier: GPL-3.0-or-later
// Leading-integer parsing shared by the settings and scores files.
#include "scores/NumberText.h"

#include <algorithm>
#include <limits>

namespace kobble {
namespace {

// Parses a decimal integer from the front of a string view, moving the view past it only on
// success, so a caller can take several numbers in turn.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int32_t> TakeInteger(std::string_view& text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    // Stopping at 2147483648 keeps long digit runs from overflowing while still consuming them;
    // the clamp below then gives 2147483647, or -2147483648 after a minus sign.
    for (; i < text.size() && IsDigit(text[i]); ++i) value = std::min(-kMin, value * 10 + (text[i] - '0'));
    text.remove_prefix(i);
    return static_cast<std::int32_t>(std::clamp(negative ? -value : value, kMin, kMax));
}

// The view is a by-value copy, so the caller's own is not advanced.
std::int32_t LeadingInteger(std::string_view line) { return TakeInteger(line).value_or(0); }

}  // namespace kobble
