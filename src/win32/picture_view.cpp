/*
 * Shows a picture file in a child window of its own class, fitted and centred, or hands the
 * painting to a caller's painter. Each window keeps a PictureState behind GWLP_USERDATA, made at
 * WM_NCCREATE and deleted at WM_NCDESTROY. The setters change that state and invalidate the
 * window. The file is read only at the next WM_PAINT, so a GdiplusSession must be alive before the
 * first paint or readPicture call.
 */
#include "win32/picture_view.h"

#include <algorithm>
// GDI+ wants min and max and the COM basics before its header.
using std::max;
using std::min;
#include <objidl.h>
// GDI+ needs the COM basics first.
#include <gdiplus.h>

#include "win32/win_text.h"

namespace brevane::win32 {

namespace {

constexpr wchar_t kClassName[] = L"BrevanePicture";

// Per-window state; `decoded` records that a read was tried, so `image` may stay null after it.
struct PictureState {
    std::string path, fallback;
    bool decoded = false;
    std::unique_ptr<Gdiplus::Bitmap> image;
    COLORREF background = CLR_INVALID;
    std::function<void(HDC, const RECT&, Gdiplus::Bitmap*)> painter;
    std::function<void()> onFocus;
};

PictureState* stateOf(HWND view) {
    return reinterpret_cast<PictureState*>(GetWindowLongPtrW(view, GWLP_USERDATA));
}

// The flag is set before reading, so a file that fails is not read again on every paint. The
// fallback is tried only when `path` gives no image, and readPicture returns null for an empty
// name, so "" means "no fallback".
void decode(PictureState& state) {
    if (state.decoded) return;
    state.decoded = true;
    state.image = readPicture(state.path);
    if (!state.image) state.image = readPicture(state.fallback);
}

// The background is filled first, so anything the picture leaves uncovered shows it.
void paint(HWND view, PictureState& state) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(view, &ps);
    RECT box;
    GetClientRect(view, &box);
    // Drawn off screen first, so a picture never flickers through its background.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP canvas = CreateCompatibleBitmap(dc, box.right, box.bottom);
    HGDIOBJ old = SelectObject(memory, canvas);
    HBRUSH back =
        state.background == CLR_INVALID ? GetSysColorBrush(COLOR_BTNFACE) : CreateSolidBrush(state.background);
    FillRect(memory, &box, back);
    if (state.background != CLR_INVALID) DeleteObject(back);
    decode(state);
    if (state.painter) {
        state.painter(memory, box, state.image.get());
    } else if (state.image && box.right > 0 && box.bottom > 0) {
        const double w = state.image->GetWidth(), h = state.image->GetHeight();
        // The smaller ratio fits the whole picture and keeps its shape. For a 200x100 box and a
        // 400x100 image, fit = min(0.5, 1) = 0.5, giving 200x50 drawn at (0, 25).
        const double fit = std::min(box.right / w, box.bottom / h);
        const int dw = static_cast<int>(w * fit), dh = static_cast<int>(h * fit);
        Gdiplus::Graphics g(memory);
        g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        g.DrawImage(state.image.get(), (box.right - dw) / 2, (box.bottom - dh) / 2, dw, dh);
    }
    BitBlt(dc, 0, 0, box.right, box.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(canvas);
    DeleteDC(memory);
    EndPaint(view, &ps);
}

// Messages that come before WM_NCCREATE or after WM_NCDESTROY find no state, hence the null
// checks.
LRESULT CALLBACK pictureProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
    PictureState* state = stateOf(view);
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new PictureState));
        break;
    case WM_NCDESTROY:
        delete state;
        SetWindowLongPtrW(view, GWLP_USERDATA, 0);
        break;
    case WM_PAINT:
        if (state) {
            paint(view, *state);
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        // paint covers the whole client area itself, so skipping the erase avoids a flash of the
        // class background.
        return 1;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // A click gives the box the focus, which in turn runs the onFocus handler.
        SetFocus(view);
        return 0;
    case WM_SETFOCUS:
        if (state && state->onFocus) state->onFocus();
        return 0;
    case WM_SIZE:
        // The fitted size depends on the box's size, so the whole box is redrawn.
        InvalidateRect(view, nullptr, FALSE);
        break;
    }
    return DefWindowProcW(view, message, wParam, lParam);
}

void registerClass() {
    static bool registered = false;
    // The first call registers the class; later calls return at once.
    if (registered) return;
    WNDCLASSW wc{};
    wc.lpfnWndProc = pictureProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    RegisterClassW(&wc);
    registered = true;
}

} // namespace

GdiplusSession::GdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
}

GdiplusSession::~GdiplusSession() {
    Gdiplus::GdiplusShutdown(m_token);
}

std::unique_ptr<Gdiplus::Bitmap> readPicture(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::wstring name = wideFromUtf8(path);
    // A missing file is turned away before GDI+ is asked to open it.
    if (GetFileAttributesW(name.c_str()) == INVALID_FILE_ATTRIBUTES) return nullptr;
    auto image = std::make_unique<Gdiplus::Bitmap>(name.c_str());
    // A bitmap that loaded with an error or with no width counts as unreadable.
    if (image->GetLastStatus() != Gdiplus::Ok || image->GetWidth() == 0) return nullptr;
    return image;
}

HWND createPictureView(HWND parent, int id) {
    registerClass();
    // The 16x16 size is only a start; the caller moves the box into place. The child id travels in
    // the HMENU argument.
    return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 16, 16, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

void setPictureFiles(HWND view, const std::string& path, const std::string& fallback) {
    PictureState* state = stateOf(view);
    // The same files, already read, are not read again. Any other call clears the image so the
    // next paint reads afresh.
    if (!state || (state->path == path && state->fallback == fallback && state->decoded)) return;
    state->path = path;
    state->fallback = fallback;
    // Read when next painted: a picture on a hidden tab costs nothing until it is shown.
    state->decoded = false;
    state->image.reset();
    InvalidateRect(view, nullptr, FALSE);
}

void setPictureBackground(HWND view, COLORREF colour) {
    if (PictureState* state = stateOf(view)) {
        state->background = colour;
        InvalidateRect(view, nullptr, FALSE);
    }
}

void setPicturePainter(HWND view, std::function<void(HDC, const RECT&, Gdiplus::Bitmap*)> painter) {
    if (PictureState* state = stateOf(view)) {
        state->painter = std::move(painter);
        InvalidateRect(view, nullptr, FALSE);
    }
}

void setPictureFocusHandler(HWND view, std::function<void()> handler) {
    if (PictureState* state = stateOf(view)) state->onFocus = std::move(handler);
}

} // namespace brevane::win32
