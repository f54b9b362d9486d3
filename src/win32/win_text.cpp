#include "win32/win_text.h"

#include <windows.h>

#include "documents/windows1252.h"

namespace brevane::win32 {

std::wstring wideFrom1252(const std::string& bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    // Every Windows-1252 character lies in the Basic Multilingual Plane: one UTF-16 unit per byte.
    for (unsigned char byte : bytes)
        out += static_cast<wchar_t>(windows1252ToUnicode(byte));
    return out;
}

std::string from1252Wide(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t unit : text) {
        const int byte = unicodeToWindows1252(static_cast<char32_t>(unit));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::wstring wideFromUtf8(const std::string& utf8) {
    if (utf8.empty()) return {};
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

} // namespace brevane::win32
