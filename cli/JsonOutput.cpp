// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool's JSON output: Latin-1 game text in, ASCII JSON out.
#include "cli/JsonOutput.h"

#include <cstdio>

#include "platform/Latin1.h"

namespace kobble::cli {

Json GameText(std::string_view latin1) { return Latin1ToUtf8(latin1); }

void PrintJson(const Json& value, bool indented) {
    const std::string text = value.dump(indented ? 2 : -1, ' ', true);
    std::printf("%s\n", text.c_str());
}

}  // namespace kobble::cli
