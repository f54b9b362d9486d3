#pragma once
// The one place where the core's bytes meet Windows' UTF-16. Control texts are Windows-1252 bytes;
// paths, and the messages and captions that show them, are UTF-8.
#include <string>

namespace brevane::win32 {

/// Windows-1252 bytes to UTF-16 (lossless for all 256 byte values).
std::wstring wideFrom1252(const std::string& bytes);
/// UTF-16 back to Windows-1252 bytes; characters the code page lacks become '?'.
std::string from1252Wide(const std::wstring& text);
/// UTF-8 (paths, and texts that show them) to UTF-16.
std::wstring wideFromUtf8(const std::string& utf8);
/// UTF-16 to UTF-8.
std::string utf8FromWide(const std::wstring& text);

} // namespace brevane::win32
