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

/// A command-line argument as the core's UTF-8 text. An argument that is not valid UTF-8 is read as
/// Windows-1252, the code page a Western Windows console hands its programs. Whether a file can hold
/// each character depends on the file's encoding and is asked where the value is taken.
std::string fromTerminal(std::string_view argument);

} // namespace brevane::cli
