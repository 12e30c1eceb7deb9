// SPDX-License-Identifier: GPL-3.0-or-later
// The game's Latin-1 text: to and from UTF-8 (SDL's text APIs speak UTF-8), and its printable bytes.
#pragma once

#include <string>
#include <string_view>

namespace kobble {

std::string Latin1ToUtf8(std::string_view latin1);
// Characters outside Latin-1 (and malformed sequences) are dropped.
std::string Utf8ToLatin1(std::string_view utf8);

// The one rule for every text a player types (names, addresses, chat messages) and every text a
// received file brings: printable Latin-1 only, 0x20..0x7E and 0xA0..0xFF. Control codes (C0, DEL and
// the C1 codes 0x80..0x9F) would show as empty boxes or act unseen in other players' mails and screens.
bool IsPrintableLatin1(unsigned char c);
bool IsPrintableLatin1(std::string_view text);

}  // namespace kobble
