#pragma once
// The About window `frmAbout` on screen: borderless, dark blue with a thin red frame, the picture,
// the name and version, the credit lines, the contact address that opens a new mail, and OK.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "toolkit/services.h"

namespace brevane {
class frmAbout;
}

namespace brevane::win32 {

class Binder;
class Look;

class AboutWindow {
public:
    /// Shows the window at once; `onClosed` runs when it has closed (OK).
    AboutWindow(tk::Services services, const std::string& programFolder, std::function<void()> onClosed);
    ~AboutWindow();
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

    HWND window() const { return m_window; }
    frmAbout& model() { return *m_model; }
    bool preview(MSG& msg);

private:
    std::unique_ptr<frmAbout> m_model;
    std::unique_ptr<Look> m_look;
    std::unique_ptr<Binder> m_binder;
    std::function<void()> m_onClosed;
    HWND m_window = nullptr;
    HWND m_address = nullptr;
};

} // namespace brevane::win32
