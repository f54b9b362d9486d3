/*
 * Recognises a settings file's encoding from its raw bytes and converts between that encoding and
 * UTF-8. detectForm decides the form once, when the file is read: first the byte-order marks, then
 * UTF-16LE without a mark, then a strict UTF-8 scan. decodeText and encodeText then work in the
 * encoding it chose, and byteOrderMark gives the mark to write at the front. firstUnencodable lets
 * a caller find a character Windows-1252 lacks before encodeText writes it as '?'.
 */
#include "documents/file_form.h"

#include "documents/windows1252.h"

namespace brevane {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
// How much of a file without a mark is looked at to recognise UTF-16LE: its first lines.
constexpr std::size_t kUtf16Sample = 512;
constexpr char32_t kReplacement = 0xFFFD;

// Code points below 0x10000 take one unit, and the others take a surrogate pair. Example: U+1F600
// minus 0x10000 is 0xF600, so the high unit is 0xD800|0x3D = 0xD83D and the low unit is
// 0xDC00|0x200 = 0xDE00. Each unit is written low byte first unless bigEndian is set.
void appendUtf16(std::string& out, char32_t cp, bool bigEndian) {
    const auto unit = [&](char32_t u) {
        const char low = static_cast<char>(u & 0xFF), high = static_cast<char>((u >> 8) & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    if (cp < 0x10000) {
        unit(cp);
    } else {
        cp -= 0x10000;
        unit(0xD800 | (cp >> 10));
        unit(0xDC00 | (cp & 0x3FF));
    }
}

bool isAscii(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// A settings file is ASCII text in the main: in UTF-16LE every second byte of it is 0, which no
// Windows-1252 or UTF-8 settings file has.
bool looksLikeUtf16LeWithoutMark(std::string_view bytes) {
    // An odd length cannot be whole code units, so such a file is never taken for mark-less
    // UTF-16.
    if (bytes.size() < 2 || bytes.size() % 2 != 0) return false;
    const std::string_view sample = bytes.substr(0, kUtf16Sample);
    bool text = false;
    // Only the first 512 bytes are checked. One nonzero odd byte rejects the file, and a sample
    // that is all zeros does not count as text.
    for (std::size_t at = 0; at + 1 < sample.size(); at += 2) {
        if (sample[at + 1] != 0) return false;
        text = text || sample[at] != 0;
    }
    return text;
}

} // namespace

FileForm detectForm(std::string_view bytes) {
    if (bytes.substr(0, 2) == kUtf16LeMark) return {TextEncoding::Utf16Le, true};
    if (bytes.substr(0, 2) == kUtf16BeMark) return {TextEncoding::Utf16Be, true};
    // This test comes before the UTF-8 scan because ASCII in UTF-16LE is also valid UTF-8: every
    // byte is below 0x80, so the scan would call it Windows-1252.
    if (looksLikeUtf16LeWithoutMark(bytes)) return {TextEncoding::Utf16Le, false};
    if (bytes.substr(0, 3) == kUtf8Mark) return {TextEncoding::Utf8, true};
    bool beyondAscii = false;
    // ASCII bytes are stepped over one at a time. The first invalid sequence makes the file
    // Windows-1252, and all-ASCII text is also Windows-1252, so only text with valid multi-byte
    // characters is UTF-8.
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const Utf8Char d = utf8CharAt(bytes, at);
        if (!d.valid) return {TextEncoding::Windows1252, false};
        beyondAscii = true;
        at += d.length;
    }
    return {beyondAscii ? TextEncoding::Utf8 : TextEncoding::Windows1252, false};
}

std::string_view byteOrderMark(FileForm form) {
    if (!form.byteOrderMark) return {};
    // A form without a mark, and Windows-1252 even with the flag set, gives an empty view.
    return form.encoding == TextEncoding::Utf16Le   ? kUtf16LeMark
           : form.encoding == TextEncoding::Utf16Be ? kUtf16BeMark
           : form.encoding == TextEncoding::Utf8    ? kUtf8Mark
                                                    : "";
}

std::string decodeText(std::string_view bytes, TextEncoding encoding) {
    // ASCII reads the same in Windows-1252 and UTF-8, so it is copied unchanged; UTF-16 never
    // takes this shortcut.
    if (!isUtf16(encoding) && isAscii(bytes)) return std::string(bytes);
    std::string out;
    // The extra eighth leaves room for characters that grow when written as UTF-8.
    out.reserve(bytes.size() + bytes.size() / 8);
    switch (encoding) {
    case TextEncoding::Windows1252:
        for (const unsigned char b : bytes)
            appendUtf8(out, windows1252ToUnicode(b));
        break;
    case TextEncoding::Utf8:
        for (std::size_t at = 0; at < bytes.size();) {
            const Utf8Char d = utf8CharAt(bytes, at);
            if (d.valid)
                out.append(bytes.substr(at, d.length));
            else
                appendUtf8(out, kReplacement);
            // The walk moves on by the length utf8CharAt reports, valid or not, so invalid bytes
            // cannot stall it.
            at += d.length;
        }
        break;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        // low is the offset of each unit's low byte: 0 for little-endian and 1 for big-endian.
        const std::size_t low = encoding == TextEncoding::Utf16Be ? 1 : 0;
        const auto unitAt = [&](std::size_t i) {
            return static_cast<char32_t>(static_cast<unsigned char>(bytes[i + low]) |
                                         (static_cast<unsigned char>(bytes[i + 1 - low]) << 8));
        };
        std::size_t at = 0;
        for (; at + 1 < bytes.size(); at += 2) {
            const char32_t u = unitAt(at);
            // A high surrogate joins the next unit only when that unit is a low surrogate.
            // Example: D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. An unpaired
            // surrogate of either kind becomes U+FFFD.
            if (u >= 0xD800 && u <= 0xDBFF && at + 3 < bytes.size()) {
                const char32_t low = unitAt(at + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                    at += 2;
                    continue;
                }
            }
            appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
        }
        if (at < bytes.size()) appendUtf8(out, kReplacement); // half a code unit at the end
        break;
    }
    }
    return out;
}

void encodeText(std::string_view utf8, TextEncoding encoding, std::string& out) {
    // UTF-8 goes out unchanged, and so does pure ASCII in Windows-1252; anything else is
    // re-encoded one character at a time.
    if (encoding == TextEncoding::Utf8 || (encoding == TextEncoding::Windows1252 && isAscii(utf8))) {
        out.append(utf8);
        return;
    }
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Char d = utf8CharAt(utf8, at);
        at += d.length;
        if (isUtf16(encoding)) {
            appendUtf16(out, d.cp, encoding == TextEncoding::Utf16Be);
        } else {
            const int b = unicodeToWindows1252(d.cp);
            out += b < 0 ? '?' : static_cast<char>(b);
        }
    }
}

std::optional<char32_t> firstUnencodable(std::string_view utf8, TextEncoding encoding) {
    // Only Windows-1252 can lack characters, so every other encoding returns nullopt at once.
    if (encoding != TextEncoding::Windows1252) return std::nullopt;
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Char d = utf8CharAt(utf8, at);
        if (unicodeToWindows1252(d.cp) < 0) return d.cp;
        at += d.length;
    }
    return std::nullopt;
}

const char* encodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Windows1252:
        return "Windows-1252";
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Utf16Le:
        return "UTF-16";
    case TextEncoding::Utf16Be:
        return "UTF-16BE";
    }
    // This is reached only for a value outside the four enumerators.
    return "";
}

} // namespace brevane
