#pragma once
// The windows of one run and Main, the start-up that shows them: the splash first, the main window
// created hidden and loaded behind it, then the splash gives way to it.
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "app/frm_splash.h"
#include "app/ini.h"
#include "documents/installation.h"
#include "toolkit/services.h"

namespace brevane::qt {

class AboutWindow;
class MainWindow;
class SplashWindow;

class Startup {
public:
    /// `programFolder` holds Default/, Images/ and Music/ and ends with a separator.
    Startup(tk::Services services, std::string programFolder);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    /// Main: shows the splash, its timer counting from now; creates the main window hidden; finds the
    /// installation with `locate` and runs the window's Load handler, which may show message boxes
    /// of its own; then returns. The splash gives way once Main has returned: at its timer, or at
    /// once when the timer fell due while a message box of the load was open.
    void Main(const std::function<LocateResult()>& locate);

    INI& model() { return m_model; }
    frmSplash& splashModel() { return m_splashModel; }
    /// Both exist from Main on.
    SplashWindow& splash() { return *m_splash; }
    MainWindow& window() { return *m_window; }
    /// The About window while it is open (Help > About), else null.
    AboutWindow* about() const;

private:
    std::string m_programFolder;
    frmSplash m_splashModel;
    MessagesOverSplash m_messagesOverSplash;
    INI m_model;
    QPointer<AboutWindow> m_about;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace brevane::qt
