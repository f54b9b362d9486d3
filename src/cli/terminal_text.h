#pragma once
// Text of the core (UTF-8, CR LF line ends in messages) as a terminal shows it, and back.
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace brevane::cli {

/// LF line ends, UTF-8, and every other control character written out as an escape ("\x1b",
/// "\u009b"): a value or a file name from the files must not set the terminal's title or clear it.
/// A tab stays, unless `keepTabs` is false (a cell of show's tab-separated table).
std::string forTerminal(std::string_view text, bool keepTabs = true);

/// Terminal text in double quotes, for messages about values.
inline std::string quoted(const std::string& utf8) {
    return "\"" + forTerminal(utf8) + "\"";
}

/// A stream that writes what it is given to `target` line by line through forTerminal, so that no
/// message, whatever it quotes, reaches the terminal with a control character in it.
class TerminalStream : public std::ostream {
public:
    explicit TerminalStream(std::ostream& target);
    ~TerminalStream() override;

private:
    class Buffer;
    std::unique_ptr<Buffer> m_buffer;
};

/// A command-line argument as the core's UTF-8 text. An argument that is not valid UTF-8 is read as
/// Windows-1252, the code page a Western Windows console hands its programs. Whether a file can hold
/// each character depends on the file's encoding and is asked where the value is taken.
std::string fromTerminal(std::string_view argument);

} // namespace brevane::cli
