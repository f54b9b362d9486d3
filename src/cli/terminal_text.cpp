#include "cli/terminal_text.h"

#include "documents/file_form.h"

namespace brevane::cli {

std::string forTerminal(std::string_view text) {
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
    return lf;
}

CoreText fromTerminal(std::string_view utf8) {
    CoreText out;
    out.bytes = decodeText(utf8, TextEncoding::Utf8);
    out.representable = out.bytes == utf8;
    return out;
}

} // namespace brevane::cli
