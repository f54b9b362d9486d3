/*
 * Reads one value out of a Wine prefix's text registry files. parseWineRegistryValue scans the
 * file line by line. A bracketed header switches whether the lines after it belong to the wanted
 * key, and inside that key the first line naming the wanted value goes to parseData. readEscaped
 * undoes Wine's escapes in key names, value names and string data, and gives UTF-8. parseData
 * keeps string data and dword numbers and turns every other type into an empty string, which is
 * also the answer when nothing matches.
 */
#include "documents/registry.h"

#include <optional>

#include "documents/config_document.h"
#include "documents/read_file.h"
#include "documents/windows1252.h"

namespace brevane {

namespace {

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}
// Returns -1 for a non-hex character, which ends the digit loops below.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Maps the letter after a backslash to the control character it names.
char escapedControl(char c) {
    switch (c) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'e':
        return '\x1b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    default:
        return c; // \\ \" \] and anything else stand for themselves
    }
}

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Reads an escaped text from `text` at `pos` up to the unescaped `end` character and leaves `pos`
// after it. Wine writes characters outside ASCII as \x escapes of their UTF-16 code units (a pair of
// them beyond the first 65536); raw bytes above ASCII are UTF-8 already. The result is UTF-8, the
// encoding of file names here, because the values the program reads are folders. nullopt when `end`
// never comes.
std::optional<std::string> readEscaped(std::string_view text, std::size_t& pos, char end) {
    std::string out;
    char32_t pendingHigh = 0; // a high surrogate waiting for its low half
    // Called whenever something other than a low surrogate follows a high one; the unpaired high
    // half becomes U+FFFD.
    auto flushPending = [&] {
        if (pendingHigh) appendUtf8(out, U'\uFFFD');
        pendingHigh = 0;
    };
    auto appendUnit = [&](char32_t unit) {
        if (pendingHigh && isLowSurrogate(unit)) {
            // Example: \xd83d then \xde00 give 0x3D << 10 = 0xF400, plus 0x200, plus 0x10000,
            // which is U+1F600.
            appendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
            pendingHigh = 0;
            return;
        }
        flushPending();
        // A low surrogate with no high half before it also becomes U+FFFD.
        if (isHighSurrogate(unit))
            pendingHigh = unit;
        else
            appendUtf8(out, isLowSurrogate(unit) ? U'\uFFFD' : unit);
    };
    while (pos < text.size()) {
        char c = text[pos++];
        if (c == end) {
            flushPending();
            return out;
        }
        // A plain character, or a backslash that is the last byte, is copied as it is. In the
        // second case the loop then ends without meeting `end`, giving nullopt.
        if (c != '\\' || pos >= text.size()) {
            flushPending();
            out += c;
            continue;
        }
        char e = text[pos++];
        // At most four hex digits are taken, one UTF-16 unit; a \x with no digit after it stands
        // for the letter x.
        if (e == 'x') {
            char32_t unit = 0;
            int digits = 0;
            for (int d; digits < 4 && pos < text.size() && (d = hexDigit(text[pos])) >= 0; ++digits, ++pos)
                unit = unit * 16 + static_cast<char32_t>(d);
            appendUnit(digits ? unit : U'x');
        } else if (isOctal(e)) {
            char32_t cp = static_cast<char32_t>(e - '0');
            for (int digits = 1; digits < 3 && pos < text.size() && isOctal(text[pos]); ++digits, ++pos)
                cp = cp * 8 + static_cast<char32_t>(text[pos] - '0');
            appendUnit(cp);
        } else {
            // Going through unsigned char keeps bytes above 0x7F from becoming huge code points.
            appendUnit(static_cast<unsigned char>(escapedControl(e)));
        }
    }
    return std::nullopt;
}

RegistryValue parseData(std::string_view data) {
    // String data ends at the first unescaped quote, and anything after it on the line is ignored;
    // a quote that is never closed gives "".
    if (data.starts_with('"')) {
        std::size_t pos = 1;
        std::optional<std::string> text = readEscaped(data, pos, '"');
        if (!text) return std::string();
        return text->substr(0, text->find('\0')); // like the registry API's buffer: up to the first NUL
    }
    // A dword must be 1 to 8 hex digits and nothing else; any other form gives "". Example:
    // dword:0000000a becomes 10, and dword:ffffffff wraps to -1.
    if (data.starts_with("dword:")) {
        std::string_view digits = data.substr(6);
        if (digits.empty() || digits.size() > 8) return std::string();
        std::uint32_t number = 0;
        for (char c : digits) {
            int d = hexDigit(c);
            if (d < 0) return std::string();
            number = number * 16 + static_cast<std::uint32_t>(d);
        }
        return static_cast<std::int32_t>(number);
    }
    return std::string(); // hex(2) and str(2) expandable strings, binary, multi-strings, qwords
}

} // namespace

// A number reads as "", just as a missing value does.
std::string registryText(const RegistryValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

RegistryValue parseWineRegistryValue(std::string_view regText, std::string_view subKey,
                                     std::string_view valueName) {
    bool inKey = false;
    std::size_t start = 0;
    // Lines are split at LF and a trailing CR is dropped, so files with either kind of break read
    // the same.
    while (start < regText.size()) {
        std::size_t end = regText.find('\n', start);
        if (end == std::string_view::npos) end = regText.size();
        std::string_view line = regText.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);

        // Each header decides anew: a later header for another key ends the wanted one, and an
        // unterminated header counts as another key. Only the bracketed name is compared, after
        // its escapes are undone, so a doubled backslash in the file matches one backslash in
        // subKey.
        if (line.starts_with('[')) {
            std::size_t pos = 1;
            std::optional<std::string> key = readEscaped(line, pos, ']');
            inKey = key && equalsIgnoreCase(*key, subKey);
            continue;
        }
        if (!inKey) continue;

        std::optional<std::string> name;
        std::size_t pos = 0;
        // "@=" is the key's default value and matches an empty valueName; pos is left on its '='.
        if (line.starts_with("@=")) {
            name = std::string();
            pos = 1;
        } else if (line.starts_with('"')) {
            pos = 1;
            name = readEscaped(line, pos, '"');
        }
        // The '=' must follow the name directly. Other lines are skipped, as are names with no
        // closing quote.
        if (!name || pos >= line.size() || line[pos] != '=' || !equalsIgnoreCase(*name, valueName)) continue;
        return parseData(line.substr(pos + 1));
    }
    return std::string();
}

// LocalMachine values come from system.reg and every other root from user.reg; a file that cannot
// be read gives "", as a missing value does.
RegistryValue ReadWineRegistryValue(const std::string& winePrefix, RegistryRoot root, std::string_view subKey,
                                    std::string_view valueName) {
    std::string path = winePrefix;
    // A prefix given without a final slash still names the folder.
    if (!path.empty() && path.back() != '/') path += '/';
    path += root == RegistryRoot::LocalMachine ? "system.reg" : "user.reg";
    FileText file = ReadFile(path);
    if (!file.ok) return std::string();
    return parseWineRegistryValue(file.text, subKey, valueName);
}

} // namespace brevane
