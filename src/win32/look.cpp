/*
 * Keeps one GDI font per face, size in hundredths of a point, weight and underline, made for the
 * current DPI. A DPI change or the look's end deletes them all, so a handle from font stays usable
 * only until then. dpiOf asks the window's DPI where the system offers GetDpiForWindow, and
 * otherwise the screen's.
 */
#include "win32/look.h"

#include <cmath>

namespace brevane::win32 {

Look::~Look() {
    dropFonts();
}

void Look::dropFonts() {
    for (auto& [key, font] : m_fonts)
        DeleteObject(font);
    m_fonts.clear();
}

void Look::setDpi(UINT dpi) {
    if (dpi == m_dpi) return;
    dropFonts();
    m_dpi = dpi;
}

HFONT Look::font(const std::wstring& face, double points, bool bold, bool underline) {
    // Rounding to hundredths of a point makes near-equal sizes share one cache entry.
    const int hundredths = static_cast<int>(std::lround(points * 100));
    auto key = std::make_tuple(face, hundredths, bold, underline);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    LOGFONTW wanted{};
    // A negative height asks for the character height; e.g. 8.25 pt at 96 dpi is MulDiv(825, 96,
    // 7200) = 11, so -11.
    wanted.lfHeight = -MulDiv(hundredths, static_cast<int>(m_dpi), 72 * 100);
    wanted.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    wanted.lfUnderline = underline;
    wanted.lfCharSet = DEFAULT_CHARSET;
    wanted.lfQuality = CLEARTYPE_QUALITY;
    lstrcpynW(wanted.lfFaceName, face.c_str(), LF_FACESIZE);
    HFONT made = CreateFontIndirectW(&wanted);
    m_fonts[key] = made;
    return made;
}

UINT dpiOf(HWND window) {
    // GetDpiForWindow exists from Windows 10 1607 on; older systems and Wine without it give 96 or
    // the screen's logical DPI.
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    // Looked up once, on the first call, and kept for the rest of the run.
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow && window) {
        if (UINT dpi = getDpiForWindow(window)) return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A device that reports no DPI falls back to 96.
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

} // namespace brevane::win32
