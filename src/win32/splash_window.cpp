/*
 * Shows the splash as a borderless, topmost tool window of 800 by 600 through look's scaling,
 * centred on screen. Its handler paints dark blue, stretches the picture over it, and hands each
 * typed character to the model's Form_KeyPress.
 */
#include "win32/splash_window.h"

#include <algorithm>
using std::max;
using std::min;
#include <objidl.h>
// GDI+ needs the COM basics first.
#include <gdiplus.h>

#include <memory>

#include "app/frm_splash.h"
#include "win32/look.h"
#include "win32/picture_view.h"
#include "win32/window_base.h"

namespace brevane::win32 {

namespace {
constexpr COLORREF kDarkBlue = RGB(0x00, 0x00, 0x80);
}

HWND showSplashWindow(brevane::frmSplash& model, const std::string& picturePath, Look& look) {
    // May be empty; the splash then shows plain dark blue.
    std::shared_ptr<Gdiplus::Bitmap> picture = readPicture(picturePath);
    const SIZE size{look.px(800), look.px(600)};
    const POINT at = centredOnScreen(size);
    HWND splash = createHandledWindow(
        WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WS_POPUP, L"Brevane is starting", at.x, at.y, size.cx, size.cy, nullptr,
        [&model, picture](HWND window, UINT message, WPARAM, LPARAM, LRESULT& result) {
            switch (message) {
            case WM_PAINT: {
                PAINTSTRUCT ps;
                HDC dc = BeginPaint(window, &ps);
                RECT area;
                GetClientRect(window, &area);
                HBRUSH blue = CreateSolidBrush(kDarkBlue);
                FillRect(dc, &area, blue);
                DeleteObject(blue);
                if (picture) {
                    Gdiplus::Graphics g(dc);
                    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
                    // Stretched over the whole client area, whatever the picture's own size.
                    g.DrawImage(picture.get(), 0, 0, area.right, area.bottom);
                }
                EndPaint(window, &ps);
                return true;
            }
            case WM_ERASEBKGND:
                // Reports the background as erased, since WM_PAINT covers every pixel anyway;
                // skipping the default erase avoids a flash.
                result = 1;
                return true;
            // Any key that gives a character (Space, Enter, Escape and Backspace included).
            case WM_CHAR:
                model.Form_KeyPress();
                return true;
            }
            return false;
        });
    ShowWindow(splash, SW_SHOW);
    UpdateWindow(splash);
    SetForegroundWindow(splash);
    return splash;
}

} // namespace brevane::win32
