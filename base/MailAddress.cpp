// SPDX-License-Identifier: GPL-3.0-or-later
// The address check: a dot-atom local part, an at sign, a host name of two labels or more.
#include "base/MailAddress.h"

#include <algorithm>
#include <cstring>

namespace kobble {
namespace {

// The limits mail servers keep to (RFC 5321); a longer address could never be delivered.
constexpr std::size_t kMaxAddress = 254;
constexpr std::size_t kMaxLocalPart = 64;
constexpr std::size_t kMaxLabel = 63;

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsAtomChar(char c) { return IsLetterOrDigit(c) || (c != '\0' && std::strchr("!#$%&'*+/=?^_`{|}~-", c) != nullptr); }

// Splits at each dot and asks every piece to pass; an empty piece (a dot at either end, two dots
// together) fails.
template <typename PieceCheck>
bool EveryDotPiece(std::string_view text, PieceCheck check) {
    for (;;) {
        const std::size_t dot = text.find('.');
        const std::string_view piece = text.substr(0, dot);
        if (piece.empty() || !check(piece)) return false;
        if (dot == std::string_view::npos) return true;
        text.remove_prefix(dot + 1);
    }
}

bool IsAtom(std::string_view atom) { return std::all_of(atom.begin(), atom.end(), IsAtomChar); }

bool IsLabel(std::string_view label) {
    return label.size() <= kMaxLabel && label.front() != '-' && label.back() != '-' &&
           std::all_of(label.begin(), label.end(), [](char c) { return IsLetterOrDigit(c) || c == '-'; });
}

}  // namespace

bool IsValidEmailAddress(std::string_view address) {
    if (address.size() > kMaxAddress) return false;
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos) return false;
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    if (local.size() > kMaxLocalPart || local.starts_with('-')) return false;
    return EveryDotPiece(local, IsAtom) && domain.find('.') != std::string_view::npos &&
           EveryDotPiece(domain, IsLabel);
}

}  // namespace kobble
