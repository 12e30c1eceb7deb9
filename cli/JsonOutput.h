// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool's JSON output, written through nlohmann-json.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace kobble::cli {

// Fields come out in the order they are set.
using Json = nlohmann::ordered_json;

// Game text is Latin-1 bytes; JSON strings hold Unicode, so each byte becomes its code point.
Json GameText(std::string_view latin1);

// Prints the value and a newline on standard output: on one line, or indented by two spaces.
// Characters beyond ASCII are written as \u escapes.
void PrintJson(const Json& value, bool indented);

}  // namespace kobble::cli
