/*
 * Builds the windows of one run around the model. The constructor wires the model's About request
 * to a window without an owner. Main shows the splash, reads the documents on a worker thread
 * while the main window is built, then loads the model and places the window. The model gets a
 * message service wrapped around the splash model.
 */
#include "qt/application_startup.h"

#include <QApplication>
#include <QScreen>
#include <future>

#include "qt/about_window.h"
#include "qt/binder.h"
#include "qt/main_window.h"
#include "qt/splash_window.h"

namespace brevane::qt {

namespace {
// Returns a copy of the services with only the message service replaced.
tk::Services withMessages(tk::Services services, tk::MessageBoxService* messages) {
    services.messages = messages;
    return services;
}

// Does nothing when there is no primary screen.
void centre(QWidget& w) {
    if (QScreen* screen = QApplication::primaryScreen())
        w.move(screen->availableGeometry().center() - QPoint(w.width() / 2, w.height() / 2));
}
} // namespace

// m_model reads m_programFolder and m_messagesOverSplash, so this works only because both are
// declared, and so built, before it.
Startup::Startup(tk::Services services, std::string programFolder)
    : m_programFolder(std::move(programFolder)), m_messagesOverSplash(m_splashModel, services.messages),
      m_model(withMessages(services, &m_messagesOverSplash), m_programFolder) {
    // Help > About: a window without owner, so it outlives the main window until its OK.
    m_model.showAbout = [this] {
        m_about = new AboutWindow(m_model.services, m_programFolder, [this] { m_model.frmAbout_Unload(); });
        centre(*m_about);
        m_about->show();
        m_about->activateWindow();
    };
}

Startup::~Startup() {
    // m_about is null if the window was already deleted, and deleting null does nothing.
    delete m_about.data(); // before the model it reports to
}

AboutWindow* Startup::about() const {
    return m_about.data();
}

void Startup::Main(const std::function<LocateResult()>& locate) {
    m_splashModel.mainStarted();
    m_splashModel.showMainWindow = [this] { m_window->showMainWindow(); };
    m_splashModel.closeSplash = [this] { m_splash->close(); };
    m_splashModel.hideSplash = [this] { m_splash->hide(); };
    m_splash = std::make_unique<SplashWindow>(m_splashModel,
                                              QString::fromStdString(m_programFolder + "Images/Splash.jpg"));
    centre(*m_splash);
    m_splash->show();
    // Runs after the splash is shown, so any message boxes from the search appear with the splash
    // already up.
    const LocateResult found = locate();
    // The files are read and cut into lines on a second thread while this one builds the window.
    auto prepared = std::async(std::launch::async, prepareDocuments, found.SystemFolder);
    m_window = std::make_unique<MainWindow>(m_model);
    m_window->binder().timer(m_splashModel.tmrShow);
    // Lets the splash paint before prepared.get() below waits for the worker thread.
    QApplication::processEvents();

    m_model.offerPreparedDocuments(prepared.get());
    m_model.Form_Load(found);
    m_model.checkGameAtStart();
    m_window->updateCaption();
    m_window->placeOnScreen(QApplication::primaryScreen());
    m_splashModel.mainReturned();
}

} // namespace brevane::qt
