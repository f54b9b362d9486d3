#pragma once
// The one place where the core's UTF-8 text meets Windows' UTF-16.
#include <string>

namespace brevane::win32 {

/// UTF-8 (every text of the program: captions, values, paths, messages) to UTF-16.
std::wstring wideFromUtf8(const std::string& utf8);
/// UTF-16 to UTF-8.
std::string utf8FromWide(const std::wstring& text);
/// Bytes that may be a file's own Windows-1252 rather than UTF-8 (the lines of a diff): read as UTF-8
/// when they are valid UTF-8, else as Windows-1252.
std::wstring wideFromFileBytes(const std::string& bytes);
/// Position in the UTF-16 text of byte offset `offset` of the UTF-8 `utf8`.
long wideOffset(const std::string& utf8, long offset);
/// Byte offset in the UTF-8 `utf8` of UTF-16 position `position`.
long byteOffset(const std::string& utf8, long position);

} // namespace brevane::win32
