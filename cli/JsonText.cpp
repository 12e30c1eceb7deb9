// JSON string literals from Latin-1 game text.
#include "cli/JsonText.h"

#include <cstdio>

namespace kobble::cli {

std::string JsonString(std::string_view latin1) {
    std::string out = "\"";
    for (const char c : latin1) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace kobble::cli
