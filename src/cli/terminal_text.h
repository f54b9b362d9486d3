#pragma once
// Text of the core (UTF-8, CR LF line ends in messages) as a terminal shows it, and back.
#include <string>
#include <string_view>

namespace brevane::cli {

/// LF line ends, UTF-8.
std::string forTerminal(std::string_view text);

/// Terminal text in double quotes, for messages about values.
inline std::string quoted(const std::string& utf8) {
    return "\"" + utf8 + "\"";
}

/// A command-line argument as the core's text. `representable` is false when the argument is not
/// valid UTF-8 (each such byte became U+FFFD). Whether a file can hold its characters depends on
/// the file's encoding and is asked where the value is taken.
struct CoreText {
    std::string bytes;
    bool representable = true;
};
CoreText fromTerminal(std::string_view utf8);

} // namespace brevane::cli
