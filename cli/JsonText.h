// Writing game text (Latin-1 bytes) as JSON string literals for kobble-tool's output.
#pragma once

#include <string>
#include <string_view>

namespace kobble::cli {

// A quoted JSON string; control characters and bytes above 127 (Latin-1) become \u escapes.
std::string JsonString(std::string_view latin1);

}  // namespace kobble::cli
