/*
 * Checks whether a number text typed into a box can be read back by the game, and returns a
 * message quoting the text when it cannot. The tests run in order (length, finite double,
 * closeness to 0, then the 32-bit range for whole-number settings) and the first one that fails
 * decides the message.
 */
#include "settings/number_limits.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace brevane {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool isWholeNumberText(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

std::string unreadableNumber(std::string_view text, bool wholeNumber) {
    const std::string_view number = trimmed(text);
    std::string quotedText = "\"";
    quotedText += number.substr(0, kLongestNumberText);
    // A 35-character text shows its first 30 characters followed by an ellipsis.
    quotedText += number.size() > kLongestNumberText ? "…\"" : "\"";
    // The length test counts the untrimmed text, so surrounding blanks count towards the limit.
    if (text.size() > kLongestNumberText)
        return quotedText + " is longer than " + std::to_string(kLongestNumberText) +
               " characters: the game reads no number that long.";
    const std::string digits(number);
    errno = 0;
    const double value = std::strtod(digits.c_str(), nullptr);
    if (!std::isfinite(value) || std::fabs(value) > DBL_MAX)
        return quotedText + " is beyond the largest number the game can read.";
    // Some C libraries give 0 for such a value instead of the denormal, and say so in errno.
    if ((value != 0 && std::fabs(value) < DBL_MIN) || (value == 0 && errno == ERANGE))
        return quotedText + " is too close to 0 for the game to read it as written.";
    if (wholeNumber) {
        constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
        constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
        // isWholeNumberText refuses "1.0" and "1e3" even when their value is in range.
        if (!isWholeNumberText(number) || value < kLowest || value > kHighest)
            return quotedText + " is not a whole number from -2147483648 to 2147483647, and the game reads "
                                "this setting as one.";
    }
    return {};
}

} // namespace brevane
