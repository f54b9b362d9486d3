/*
 * Builds the Win32 About window around the frmAbout model. The window is a popup drawn by hand,
 * with positions in twips scaled to the screen's DPI, and the Binder binds the model's picture,
 * labels and OK button as child windows. The paint handler draws nested coloured rectangles and
 * three rules. Destroying the window runs the closed callback and then windowClosed. The model's
 * closeWindow destroys the window, and preview passes keyboard messages for it and its children
 * through the dialog manager so that Tab and Enter work.
 */
#include "win32/about_window.h"

#include <algorithm>

#include "app/frm_about.h"
#include "win32/binder.h"
#include "win32/grid_layout.h"
#include "win32/look.h"
#include "win32/win_text.h"
#include "win32/window_base.h"

namespace brevane::win32 {

namespace {

COLORREF colour(tk::Color c) {
    return static_cast<COLORREF>(c);
}
/// The window's positions are given in twips, 15 to a pixel at 96 dpi.
int units(int twips) {
    // Integer division drops the remainder: 6135 twips gives 409 units, which tw then scales for
    // the DPI.
    return twips / 15;
}

} // namespace

AboutWindow::AboutWindow(tk::Services services, const std::string& programFolder, std::function<void()> onClosed)
    : m_model(std::make_unique<frmAbout>(services, programFolder)), m_look(std::make_unique<Look>()),
      m_binder(std::make_unique<Binder>(m_model->form, *m_look)), m_onClosed(std::move(onClosed)) {
    Look& look = *m_look;
    look.setDpi(dpiOf(nullptr));
    auto tw = [&look](int twips) { return look.px(units(twips)); };
    const SIZE size{tw(6135), tw(7575)};
    const POINT at = centredOnScreen(size);
    m_window = createHandledWindow(
        WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT, WS_POPUP | WS_CLIPCHILDREN, L"About Brevane", at.x, at.y, size.cx,
        size.cy, nullptr, [this, tw](HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
            if (message == WM_PAINT) {
                PAINTSTRUCT ps;
                HDC dc = BeginPaint(window, &ps);
                // Label4, Label2, Label3: dark blue, dark red, dark blue, stacked to leave a thin red frame.
                struct Layer {
                    int x, y, w, h;
                    tk::Color c;
                } layers[] = {{0, 0, 6135, 7575, kAboutDarkBlue},
                              {120, 120, 5895, 7335, kAboutDarkBlue},
                              {240, 240, 5655, 7095, kAboutDarkRed},
                              {360, 360, 5415, 6855, kAboutDarkBlue}};
                // The layers are filled in order, so each smaller one covers the middle of the one
                // before it; the 120-twip inset leaves a border of each colour.
                for (const Layer& l : layers) {
                    RECT r{tw(l.x), tw(l.y), tw(l.x + l.w), tw(l.y + l.h)};
                    HBRUSH brush = CreateSolidBrush(colour(l.c));
                    FillRect(dc, &r, brush);
                    DeleteObject(brush);
                }
                // Line1(0), Line1(1), Line1(2): light blue rules, the last two inside Frame1(0) at 480,3600.
                HBRUSH light = CreateSolidBrush(colour(kAboutLightBlue));
                // Each rule is one pixel high, and that pixel is added after scaling so the height
                // never rounds to zero.
                for (RECT r : {RECT{tw(600), tw(3240), tw(5160), tw(3240) + 1},
                               RECT{tw(480 + 240), tw(3600 + 840), tw(480 + 4800), tw(3600 + 840) + 1},
                               RECT{tw(480 + 240), tw(3600 + 2640), tw(480 + 4800), tw(3600 + 2640) + 1}})
                    FillRect(dc, &r, light);
                DeleteObject(light);
                EndPaint(window, &ps);
                return true;
            }
            // Claiming the erase avoids a flash, because WM_PAINT fills the whole client area
            // anyway.
            if (message == WM_ERASEBKGND) {
                result = 1;
                return true;
            }
            // Only the address label shows the hand cursor; other children fall through to default
            // handling.
            if (message == WM_SETCURSOR && reinterpret_cast<HWND>(wParam) == m_address) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND)); // the address is a link
                result = TRUE;
                return true;
            }
            // Nothing is returned here, so default processing still sees WM_DESTROY.
            if (message == WM_DESTROY) {
                if (m_onClosed) m_onClosed();
                windowClosed();
            }
            return false;
        });
    windowOpened();
    m_binder->setBackground(m_window, colour(kAboutDarkBlue));

    HWND picture = m_binder->picture(m_model->Picture1, m_window);
    MoveWindow(picture, tw(480 + 360), tw(360 + 360), tw(4455), tw(2505), FALSE);
    // Taking the picture out of the tab order means Tab moves only between controls that take the
    // focus.
    SetWindowLongPtrW(picture, GWL_STYLE, GetWindowLongPtrW(picture, GWL_STYLE) & ~WS_TABSTOP);

    // The texts of Frame1(0) at 480,3600; labels take the frame's whole width so that no font clips them.
    auto place = [&](tk::Label& label, int y, int h, double points, bool centred, bool underline = false) {
        HWND w = m_binder->label(label, m_window);
        m_binder->setFont(w, L"Verdana", points, true, underline);
        if (centred) SetWindowLongPtrW(w, GWL_STYLE, GetWindowLongPtrW(w, GWL_STYLE) | SS_CENTER);
        // A face a little wider than the form's at some DPI would wrap the line out of sight: the
        // label then grows about its centre, as far as the window's own width.
        RECT client;
        GetClientRect(m_window, &client);
        const int centre = tw(480 + 120) + tw(5175 - 240) / 2;
        const int wanted = textExtent(w, wideFromUtf8(label.caption())).cx + look.px(8);
        // The width is at least the frame's inner width and at most the client width, and the left
        // edge is then clamped so the label stays inside the window.
        const int width = std::min<int>(std::max(tw(5175 - 240), wanted), client.right);
        const int left = std::clamp<int>(centre - width / 2, 0, std::max<int>(0, client.right - width));
        MoveWindow(w, centred ? left : tw(480 + 120), tw(3600 + y), centred ? width : tw(5175 - 240),
                   tw(h) + look.px(4), FALSE);
        return w;
    };
    place(m_model->Label1[0], 240, 375, 15.75, true);
    place(m_model->Label1[1], 960, 255, 9.75, true);
    place(m_model->Label1[3], 1320, 255, 9.75, true);
    // The address label's handle is kept so that WM_SETCURSOR can recognise it.
    m_address = place(m_model->lbl_Send_Email[4], 1800, 255, 9.75, true, true);
    place(m_model->Label1[2], 2280, 255, 8.25, false);
    HWND ok = m_binder->button(m_model->b_About, m_window);
    m_binder->setFont(ok, L"Verdana", 15.75, true);
    MoveWindow(ok, tw(480 + 1680), tw(3600 + 2880), tw(1695), tw(375) + look.px(4), FALSE);

    m_model->closeWindow = [this] { DestroyWindow(m_window); };
    m_binder->timer(m_model->AboutTimer);
    ShowWindow(m_window, SW_SHOW);
    SetForegroundWindow(m_window);
    SetFocus(ok);
}

AboutWindow::~AboutWindow() {
    // Clearing the callback first means a window destroyed by the destructor does not run the
    // closed callback.
    m_onClosed = nullptr;
    if (IsWindow(m_window)) DestroyWindow(m_window);
    // The Binder is released only after the window and its bound children are gone.
    m_binder.reset();
}

bool AboutWindow::preview(MSG& msg) {
    // Messages for other windows are left to the caller; IsDialogMessageW returns nonzero when it
    // handled one.
    if (!IsWindow(m_window) || (msg.hwnd != m_window && !IsChild(m_window, msg.hwnd))) return false;
    return IsDialogMessageW(m_window, &msg) != 0;
}

} // namespace brevane::win32
