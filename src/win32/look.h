#pragma once
// The window's look at one DPI: its fonts and the scale from layout units (pixels at 96 dpi) to the
// screen's pixels. At 144 dpi fonts grow by half, and every position and size grows with them.
#include <windows.h>

#include <map>
#include <string>
#include <tuple>

namespace brevane::win32 {

class Look {
public:
    explicit Look(UINT dpi = 96) : m_dpi(dpi) {}
    ~Look();
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;

    UINT dpi() const { return m_dpi; }
    /// Drops every font made so far (they are for the old DPI) and takes the new one.
    void setDpi(UINT dpi);
    /// Layout units (pixels at 96 dpi) to pixels at this DPI.
    int px(int units) const { return MulDiv(units, static_cast<int>(m_dpi), 96); }
    RECT px(const RECT& r) const { return {px(r.left), px(r.top), px(r.right), px(r.bottom)}; }

    /// The window's font: Verdana 8.25 pt bold (Windows replaces a missing Verdana by a like face).
    HFONT windowFont() { return font(L"Verdana", 8.25, true); }
    /// A font of `face` at `points`, made once per DPI and kept until the look goes away.
    HFONT font(const std::wstring& face, double points, bool bold, bool underline = false);

private:
    void dropFonts();
    UINT m_dpi;
    std::map<std::tuple<std::wstring, int, bool, bool>, HFONT> m_fonts;
};

/// The DPI of the monitor `window` is on (96 where the system cannot say).
UINT dpiOf(HWND window);

} // namespace brevane::win32
