/*
 * Converts between Windows-1252 bytes, Unicode code points and UTF-8. Bytes 0x80..0x9F go through
 * the 32-entry table, and every other byte is its own code point. utf8CharAt decodes one sequence
 * strictly, while appendUtf8 encodes one code point. utf8ToWindows1252 decodes leniently: a byte
 * that does not start a whole sequence is copied as it is, and a code point with no Windows-1252
 * byte becomes '?'.
 */
#include "documents/windows1252.h"

namespace brevane {

namespace {
// Code points of the bytes 0x80..0x9F; the undefined five keep their C1 control code point.
constexpr char32_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

// `at` must be below s.size(), since the lead byte is read unchecked. Example: C3 A9 gives (0x03
// << 6) | 0x29 = 0xE9 with length 2.
Utf8Char utf8CharAt(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(at);
    if (b < 0x80) return {b, 1, true};
    std::size_t length = 0;
    char32_t cp = 0, least = 0;
    if ((b & 0xE0) == 0xC0) {
        length = 2, cp = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3, cp = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4, cp = b & 0x07, least = 0x10000;
    } else {
        // A continuation byte or a lead of 0xF8 and above gives the empty result.
        return {};
    }
    if (at + length > s.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (byte(at + k) & 0x3F);
    }
    // Overlong forms are rejected here: C0 80 decodes to 0, below the 2-byte least of 0x80.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, length, true};
}

// There is no range check; the caller passes a code point up to 0x10FFFF. Example: 0xE9 is below
// 0x800, so it gives C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t windows1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

int unicodeToWindows1252(char32_t cp) {
    // Code points 0x80..0x9F and those above 0xFF map to a byte only when the table holds them;
    // the search returns the first match.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == cp) return 0x80 + i;
    // Example: 0x100 is in no range and not in the table, so it gives -1.
    return -1;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Each input byte gives at least one output byte.
    out.reserve(bytes.size());
    for (unsigned char b : bytes)
        appendUtf8(out, windows1252ToUnicode(b));
    return out;
}

std::string utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    // Each sequence gives exactly one byte, so the output is never longer than the input.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        // The lead byte's top bits give the length; continuation bytes and 0xF8..0xFF give 0.
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        bool valid = length > 0 && i + static_cast<size_t>(length) <= utf8.size();
        // When length is 0 this value is unused, because `valid` is already false.
        char32_t cp = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; valid && k < length; ++k) {
            unsigned char c = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((c >> 6) != 0x2) valid = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only the first byte of a bad sequence is kept, and decoding resumes at the next byte, so
        // later good sequences still convert.
        if (!valid) { // not UTF-8: keep the byte as it is
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        int mapped = unicodeToWindows1252(cp);
        // Example: C3 A9 decodes to 0xE9 and is written as byte 0xE9.
        out += mapped < 0 ? '?' : static_cast<char>(mapped);
        i += static_cast<size_t>(length);
    }
    return out;
}

} // namespace brevane
