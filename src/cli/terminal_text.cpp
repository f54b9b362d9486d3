/*
 * Makes core text fit for a terminal and turns arguments back into UTF-8. forTerminal does the
 * escaping. TerminalStream routes a stream through it: its Buffer collects each line and passes
 * the whole line on at the newline, at a sync, or when the buffer is destroyed. Because of this, a
 * CR LF pair and a two-byte C1 sequence always reach forTerminal together.
 */
#include "cli/terminal_text.h"

#include <cstdio>
#include <streambuf>

#include "documents/file_form.h"

namespace brevane::cli {

std::string forTerminal(std::string_view text, bool keepTabs) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A CR directly before LF is dropped, so CR LF comes out as LF, while a lone CR is escaped
        // as "\x0d".
        if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        char escaped[8];
        if ((byte < 0x20 && byte != '\n' && (byte != '\t' || !keepTabs)) || byte == 0x7f) {
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else if (byte == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // U+0080..U+009F: a terminal reading UTF-8 may take U+009B as the start of a command.
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(text[++i]));
            out += escaped;
        } else {
            out += text[i];
        }
    }
    return out;
}

class TerminalStream::Buffer : public std::streambuf {
public:
    explicit Buffer(std::ostream& target) : m_target(target) {}
    // Text still waiting for its newline is written out here.
    ~Buffer() override { sync(); }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? 0 : traits_type::eof();
        m_line += traits_type::to_char_type(c);
        if (c == '\n') sync();
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        for (std::streamsize i = 0; i < count; ++i)
            overflow(traits_type::to_int_type(text[i]));
        return count;
    }
    int sync() override {
        m_target << forTerminal(m_line);
        m_target.flush();
        m_line.clear();
        return 0;
    }

private:
    std::ostream& m_target;
    std::string m_line;
};

TerminalStream::TerminalStream(std::ostream& target)
    : std::ostream(nullptr), m_buffer(std::make_unique<Buffer>(target)) {
    rdbuf(m_buffer.get());
}

TerminalStream::~TerminalStream() {
    // Detaches the buffer before m_buffer destroys it; the buffer's destructor then writes out any
    // unfinished line.
    rdbuf(nullptr);
}

std::string fromTerminal(std::string_view argument) {
    const TextEncoding encoding = detectForm(argument).encoding == TextEncoding::Windows1252
                                      ? TextEncoding::Windows1252
                                      : TextEncoding::Utf8;
    return decodeText(argument, encoding);
}

} // namespace brevane::cli
