#pragma once
// Windows whose messages a function handles: the main window, the splash, About and the dialogs
// each give one handler instead of registering a window class of their own.
#include <windows.h>

#include <functional>

namespace brevane::win32 {

/// Handles a message; returns true (with `result` set) when it did, false for the default handling.
using MessageHandler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT& result)>;

/// Creates a window of the program's one handler-driven class. The handler lives as long as the
/// window; `background` is the colour its client area is cleared with (COLOR_BTNFACE by default).
HWND createHandledWindow(DWORD exStyle, DWORD style, const wchar_t* title, int x, int y, int width, int height,
                         HWND parent, MessageHandler handler, HMENU menu = nullptr);

/// Client size `width` x `height` to the window's outer size for `style` (with a menu bar or not).
SIZE outerSize(int width, int height, DWORD style, DWORD exStyle, bool withMenu);

/// The work area's centre position for a window of `size`, never above or left of the area.
POINT centredOnScreen(SIZE size);

/// Top-level windows still open; the program ends when the last one closes.
void windowOpened();
/// Ends the message loop once no counted window is open any more.
void windowClosed();

/// Runs until the program ends, giving each message first to `preview` (dialog navigation,
/// accelerators); a message it took is not dispatched again.
int runMessageLoop(const std::function<bool(MSG&)>& preview);

/// Dispatches the messages waiting now, without blocking (so a window paints before a picture is taken).
void pumpMessages(const std::function<bool(MSG&)>& preview = nullptr);

} // namespace brevane::win32
