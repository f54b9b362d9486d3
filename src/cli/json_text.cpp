/*
 * Writes a UTF-8 string as a JSON string literal in double quotes. It escapes what JSON requires,
 * and also the characters a terminal would act on. Every other byte, multibyte UTF-8 included, is
 * copied unchanged.
 */
#include "cli/json_text.h"

#include <cstdio>

namespace brevane::cli {

std::string jsonString(std::string_view utf8) {
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        // DEL and U+0080..U+009F are legal in a JSON string, but a terminal showing it obeys them.
        if (byte == 0x7f ||
            (byte == 0xc2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
             static_cast<unsigned char>(utf8[i + 1]) <= 0x9f)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x",
                          byte == 0x7f ? byte : static_cast<unsigned char>(utf8[++i]));
            out += escaped;
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace brevane::cli
