#include "cli/terminal_text.h"

#include "documents/file_form.h"

namespace brevane::cli {

std::string forTerminal(std::string_view text) {
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
    return lf;
}

std::string fromTerminal(std::string_view argument) {
    const TextEncoding encoding = detectForm(argument).encoding == TextEncoding::Windows1252
                                      ? TextEncoding::Windows1252
                                      : TextEncoding::Utf8;
    return decodeText(argument, encoding);
}

} // namespace brevane::cli
