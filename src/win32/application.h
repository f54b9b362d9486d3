#pragma once
// The windows of one run and Main, the start-up that shows them: the splash first, the main window
// created hidden and loaded behind it, then the splash gives way to it.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "app/frm_splash.h"
#include "app/ini.h"
#include "documents/installation.h"
#include "toolkit/services.h"

namespace brevane::win32 {

class AboutWindow;
class Look;
class MainWindow;

class Startup {
public:
    /// `programFolder` holds Default/, Images/ and Music/ and ends with a separator.
    Startup(tk::Services services, std::string programFolder);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    /// Main: shows the splash, its timer counting from now; creates the main window hidden; finds the
    /// installation with `locate` and runs the window's Load handler; then returns. The splash gives
    /// way at its timer or at a key press, once Main has returned.
    void Main(const std::function<LocateResult()>& locate);

    INI& model() { return m_model; }
    frmSplash& splashModel() { return m_splashModel; }
    HWND splash() const { return m_splash; }
    MainWindow& window() { return *m_window; }
    /// The About window while it is open (Help > About), else null.
    AboutWindow* about() const;
    /// Keyboard handling of every window of the run, for the message loop.
    bool preview(MSG& msg);

private:
    std::string m_programFolder;
    frmSplash m_splashModel;
    /// Every message of the model hides the splash first, so none opens beneath it.
    MessagesOverSplash m_messagesOverSplash;
    INI m_model;
    std::unique_ptr<Look> m_splashLook;
    HWND m_splash = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<AboutWindow> m_about;
};

/// The program: options, services, Main, the message loop. `arguments` are the command line's words
/// after the program's name.
int runBrevane(const std::vector<std::wstring>& arguments);

} // namespace brevane::win32
