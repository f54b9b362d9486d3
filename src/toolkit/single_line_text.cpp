/*
 * Finds or strips CR, LF and NUL, each in one pass. All other characters keep their order, so
 * "a\r\nb" becomes "ab".
 */
#include "toolkit/single_line_text.h"

#include <algorithm>

namespace tk {

namespace {
bool isLineBreak(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}
} // namespace

bool holdsLineBreak(std::string_view text) {
    return std::any_of(text.begin(), text.end(), isLineBreak);
}

std::string withoutLineBreaks(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), isLineBreak), text.end());
    return text;
}

} // namespace tk
