/*
 * Converts between the core's UTF-8 strings and Windows' UTF-16 with MultiByteToWideChar and
 * WideCharToMultiByte. Each conversion calls the API twice: first with no buffer to learn the
 * length, then to fill a string of exactly that length. File bytes that fail a strict UTF-8 check
 * are first turned into UTF-8 with windows1252ToUtf8. The two offset functions map positions
 * between the encodings without calling Windows. They count lead bytes: each lead byte is one
 * UTF-16 unit, or two from 0xF0 up.
 */
#include "win32/win_text.h"

#include <windows.h>

#include "documents/windows1252.h"

namespace brevane::win32 {

namespace {
/// UTF-16 units of the UTF-8 sequence starting with `lead`: two for the four-byte sequences.
long unitsOf(unsigned char lead) {
    // Lead bytes from 0xF0 up start four-byte sequences, which are code points beyond the Basic
    // Multilingual Plane that UTF-16 writes as a surrogate pair; every shorter sequence is one
    // unit. Example: U+1F600 is F0 9F 98 80 in UTF-8 and two units in UTF-16.
    return lead >= 0xF0 ? 2 : 1;
}
bool continuation(unsigned char byte) {
    // Continuation bytes have the pattern 10xxxxxx and add no units, because their lead byte has
    // already counted the whole character.
    return (byte & 0xC0) == 0x80;
}
} // namespace

std::wstring wideFromUtf8(const std::string& utf8) {
    if (utf8.empty()) return {};
    // With a null buffer the call returns the number of UTF-16 units needed; sizing the string to
    // that count means no terminator is written into it.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
    return text;
}

std::string utf8FromWide(const std::wstring& text) {
    if (text.empty()) return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr,
                        nullptr);
    return bytes;
}

std::wstring wideFromFileBytes(const std::string& bytes) {
    if (bytes.empty()) return {};
    // MB_ERR_INVALID_CHARS makes this length query return 0 on any invalid sequence, so a positive
    // count means all the bytes are valid UTF-8; the query writes nothing.
    const bool utf8 = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                          static_cast<int>(bytes.size()), nullptr, 0) > 0;
    return wideFromUtf8(utf8 ? bytes : windows1252ToUtf8(bytes));
}

long wideOffset(const std::string& utf8, long offset) {
    long units = 0;
    // Counts only the lead bytes before `offset`, stopping at the string's end. Example: "aé😀" is
    // 61 C3 A9 F0 9F 98 80; offset 3 counts 61 and C3 to give 2, and offset 7 also counts F0 to
    // give 4.
    for (long i = 0; i < offset && i < static_cast<long>(utf8.size()); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[static_cast<std::size_t>(i)]);
        if (!continuation(byte)) units += unitsOf(byte);
    }
    return units;
}

long byteOffset(const std::string& utf8, long position) {
    long units = 0;
    std::size_t i = 0;
    // Steps over whole characters until `position` units are reached, so a position inside a
    // surrogate pair moves to the end of that character, and a position past the end gives the
    // byte size. Example: in "aé😀", position 2 gives byte 3 and position 3 gives byte 7.
    while (i < utf8.size() && units < position) {
        units += unitsOf(static_cast<unsigned char>(utf8[i]));
        ++i;
        while (i < utf8.size() && continuation(static_cast<unsigned char>(utf8[i])))
            ++i;
    }
    return static_cast<long>(i);
}

} // namespace brevane::win32
