#pragma once
// Draws the tabs of the main window: makes each control's window through the binder, places it, and
// notes where it stands (tab and frame) for Find Setting.
#include <windows.h>

#include <vector>

#include "pages/page_description.h"

namespace brevane::win32 {

class MainWindow;

class PageDrawer {
public:
    /// Takes the tabs' description, which it holds while it draws.
    explicit PageDrawer(MainWindow& main) : m_main(main), m_tabs(pages::mainWindowTabs()) {}
    /// Draws tab `index` into `page`.
    void drawTab(int index, HWND page);

private:
    MainWindow& m_main;
    std::vector<pages::Tab> m_tabs;
};

} // namespace brevane::win32
