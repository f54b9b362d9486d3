#pragma once
// Draws the tabs of the main window: makes each control's window through the binder, places it, and
// notes where it stands (tab and frame) for Find Setting.
#include <windows.h>

namespace brevane::win32 {

class MainWindow;

class PageDrawer {
public:
    explicit PageDrawer(MainWindow& main) : m_main(main) {}
    /// Draws tab `index` into `page`.
    void drawTab(int index, HWND page);

private:
    MainWindow& m_main;
};

} // namespace brevane::win32
