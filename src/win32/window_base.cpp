/*
 * Gives every window of the program one registered class whose procedure passes each message to a
 * per-window std::function. createHandledWindow copies the handler onto the heap and passes it as
 * the creation parameter. handledProc stores that pointer in GWLP_USERDATA at WM_NCCREATE and
 * deletes it at WM_NCDESTROY. windowOpened and windowClosed keep a shared count of open top-level
 * windows and post WM_QUIT when it falls to zero, which ends runMessageLoop. pumpMessages drains
 * the queue without blocking and posts again any WM_QUIT it removes.
 */
#include "win32/window_base.h"

#include <algorithm>

namespace brevane::win32 {

namespace {

constexpr wchar_t kClassName[] = L"BrevaneWindow";
int g_openWindows = 0;

LRESULT CALLBACK handledProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE arrives before CreateWindowExW returns, so the pointer is taken from the
    // creation parameters here, letting the handler see the creation messages. Messages that come
    // before it find no pointer and get the default handling.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* handler = reinterpret_cast<MessageHandler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    LRESULT result = 0;
    if (handler && (*handler)(window, message, wParam, lParam, result)) return result;
    // WM_NCDESTROY is the last message a window gets, so deleting here ties the handler's life to
    // the window's. Clearing the slot first leaves no stale pointer for later lookups. This runs
    // only when the handler did not claim the message.
    if (message == WM_NCDESTROY && handler) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete handler;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

HWND createHandledWindow(DWORD exStyle, DWORD style, const wchar_t* title, int x, int y, int width, int height,
                         HWND parent, MessageHandler handler, HMENU menu) {
    // The class is registered on the first call only; the flag is set whatever RegisterClassW
    // returns.
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = handledProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"IDI_BREVANE");
        wc.lpszClassName = kClassName;
        RegisterClassW(&wc);
        registered = true;
    }
    auto* owned = new MessageHandler(std::move(handler));
    HWND window = CreateWindowExW(exStyle, kClassName, title, style, x, y, width, height, parent, menu,
                                  GetModuleHandleW(nullptr), owned);
    if (!window) delete owned;
    return window;
}

SIZE outerSize(int width, int height, DWORD style, DWORD exStyle, bool withMenu) {
    RECT r{0, 0, width, height};
    // AdjustWindowRectEx grows the client rectangle by the frame, caption and optional menu bar
    // for these styles; the widths of its edges give the outer size.
    AdjustWindowRectEx(&r, style, withMenu, exStyle);
    return {r.right - r.left, r.bottom - r.top};
}

POINT centredOnScreen(SIZE size) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // A window larger than the area (a small screen, large scaling) keeps its title bar on the screen,
    // where it can still be grabbed and moved.
    return {std::max<LONG>(work.left, work.left + (work.right - work.left - size.cx) / 2),
            std::max<LONG>(work.top, work.top + (work.bottom - work.top - size.cy) / 2)};
}

void windowOpened() {
    ++g_openWindows;
}

void windowClosed() {
    // The quit is posted at zero or below, so the loop also ends if closes outnumber opens.
    if (--g_openWindows <= 0) PostQuitMessage(0);
}

int runMessageLoop(const std::function<bool(MSG&)>& preview) {
    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on error, and either ends the loop; the code given
    // to PostQuitMessage arrives in wParam and is returned.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (preview && preview(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void pumpMessages(const std::function<bool(MSG&)>& preview) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The WM_QUIT just removed is posted again, so that the outer runMessageLoop still
            // receives it and ends the program.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (preview && preview(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

} // namespace brevane::win32
