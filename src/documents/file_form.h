#pragma once
// How a settings file is written on disk, and the one codec between that form and the program's
// text. Inside the program all text is UTF-8; a file is decoded when it is read and only the lines
// a save changes are encoded again, so every other byte goes back as it was.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brevane {

enum class TextEncoding : std::uint8_t {
    Windows1252, ///< what the Windows game of 2004 writes: one byte per character, all 256 kept
    Utf8,        ///< the patched game, and text from Linux and macOS tools
    Utf16Le,     ///< the engine's form for text its 8-bit code page cannot hold; with a mark, or
                 ///< without one when an editor dropped it
    Utf16Be      ///< big-endian with a mark: a form the game cannot read, kept as found
};

/// Two bytes per code unit (UTF-16LE or UTF-16BE).
inline bool isUtf16(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be;
}

/// A file's form, decided once when it is read.
struct FileForm {
    TextEncoding encoding = TextEncoding::Windows1252;
    bool byteOrderMark = false; ///< the file begins with a byte-order mark, written back with it
    friend bool operator==(const FileForm&, const FileForm&) = default;
};

/// Decides the form of a file's bytes: FF FE begins UTF-16LE and FE FF UTF-16BE; EF BB BF begins UTF-8
/// with a mark; text of an even length whose first lines have 0 at every odd byte (and not only 0s)
/// is UTF-16LE without a mark; otherwise valid UTF-8 with at least one character beyond ASCII is
/// UTF-8; otherwise Windows-1252.
FileForm detectForm(std::string_view bytes);

/// The byte-order mark of `form` ("" when it has none).
std::string_view byteOrderMark(FileForm form);

/// Bytes in `encoding` to UTF-8. Windows-1252 maps every byte (its five undefined ones to the C1
/// controls of the same number); a byte sequence that is not valid UTF-8 or UTF-16 becomes U+FFFD.
std::string decodeText(std::string_view bytes, TextEncoding encoding);

/// Appends `utf8` encoded in `encoding` to `out`. A character the encoding cannot hold is written as
/// "?"; ask firstUnencodable first.
void encodeText(std::string_view utf8, TextEncoding encoding, std::string& out);

/// The first character of `utf8` that `encoding` cannot hold (only Windows-1252 lacks characters),
/// or nullopt.
std::optional<char32_t> firstUnencodable(std::string_view utf8, TextEncoding encoding);

/// The name of an encoding as the program tells it to the user ("Windows-1252", "UTF-8", "UTF-16").
const char* encodingName(TextEncoding encoding);

} // namespace brevane
