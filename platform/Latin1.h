// Converting the game's Latin-1 text to and from UTF-8 (SDL's text APIs speak UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace kobble {

std::string Latin1ToUtf8(std::string_view latin1);
// Characters outside Latin-1 (and malformed sequences) are dropped.
std::string Utf8ToLatin1(std::string_view utf8);

}  // namespace kobble
