/*
 * Runs the program. It parses the command line, prepares common controls, GDI+ and COM for this
 * thread, builds the services and drives Startup. Startup::Main shows the splash, locates the
 * installation, reads its documents on a worker thread while the hidden main window is built, and
 * runs the model's Load handler. After Main, the run either measures start-up, takes screenshots,
 * or starts the menu music and enters the message loop. In that loop, keyboard messages go to the
 * About window first and then to the main window.
 */
#include "win32/application.h"

#include <commctrl.h>
#include <objbase.h>

#include <chrono>
#include <cstdio>
#include <future>

#include "app/memory_policy.h"
#include "documents/data_folder.h"
#include "platform/process.h"
#include "win32/about_window.h"
#include "win32/main_window.h"
#include "win32/mci_media.h"
#include "win32/picture_view.h"
#include "win32/remembered.h"
#include "win32/screenshots.h"
#include "win32/splash_window.h"
#include "win32/win_services.h"
#include "win32/win_text.h"
#include "win32/window_base.h"

namespace brevane::win32 {

namespace {

// Appends a backslash unless the folder is empty or already ends with either separator, so
// "C:\Game\System" becomes "C:\Game\System\" and file names can be appended directly; an empty
// folder stays empty.
std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder;
}

// Result of parse: the three folder options, three flags and the last error met; a non-empty error
// makes runBrevane print the usage and return 2.
struct Options {
    std::string gameDir, systemDir, screenshots;
    bool measure = false, silent = false, help = false;
    std::string error;
};

// Walks the words left to right; a folder option takes the next word as its value, even one that
// starts with "--". An unknown word, or a folder option with nothing after it, sets error, a later
// error overwriting an earlier one. Parsing goes on after an error, so --help anywhere is still
// seen and decides the exit code.
Options parse(const std::vector<std::wstring>& arguments) {
    Options o;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring& a = arguments[i];
        auto value = [&](std::string& into) {
            if (i + 1 < arguments.size())
                into = utf8FromWide(arguments[++i]);
            else
                o.error = "option " + utf8FromWide(a) + " needs a folder";
        };
        if (a == L"--game-dir")
            value(o.gameDir);
        else if (a == L"--system-dir")
            value(o.systemDir);
        else if (a == L"--screenshots")
            value(o.screenshots);
        else if (a == L"--measure-startup")
            o.measure = true;
        else if (a == L"--no-music")
            o.silent = true;
        else if (a == L"--help" || a == L"-h" || a == L"/?")
            o.help = true;
        else
            o.error = "unknown option " + utf8FromWide(a);
    }
    return o;
}

// Printed for --help, which returns 0, and after a parse error, behind the error line, which
// returns 2.
constexpr char kUsage[] =
    "Usage: brevane [--game-dir DIR] [--system-dir DIR] [--screenshots OUT] [--measure-startup] [--no-music]\n"
    "  --game-dir DIR      The game's installation folder (the one holding System\\).\n"
    "  --system-dir DIR    Edit the User.ini and UT2004.ini of DIR directly.\n"
    "  --screenshots OUT   Save pictures of every window into OUT and quit.\n"
    "  --measure-startup   Show the main window as soon as it is loaded, print the time from start to the\n"
    "                      window on screen and the peak memory, and quit.\n"
    "  --no-music          No menu music.\n";

/// A window program has no console; the text goes to the one it was started from, if any.
void tell(const std::string& text) {
    // The result is not checked: with no parent console the text is simply written to whatever
    // stderr is.
    AttachConsole(ATTACH_PARENT_PROCESS);
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

// Returns a copy of the services with only the message box service replaced, so the model's
// messages pass through the splash-aware wrapper while files, shell, launcher and media stay the
// caller's.
tk::Services withMessages(tk::Services services, tk::MessageBoxService* messages) {
    services.messages = messages;
    return services;
}

} // namespace

// The initialiser order follows the member order: m_messagesOverSplash is built from
// m_splashModel, and m_model receives both that wrapper and m_programFolder, so all three are
// declared before m_model.
Startup::Startup(tk::Services services, std::string programFolder)
    : m_programFolder(std::move(programFolder)), m_messagesOverSplash(m_splashModel, services.messages),
      m_model(withMessages(services, &m_messagesOverSplash), m_programFolder) {
    // Help > About: a window without owner, so it outlives the main window until its OK.
    m_model.showAbout = [this] {
        // A second Help > About replaces any earlier window; the closing callback tells the model
        // that frmAbout unloaded.
        m_about = std::make_unique<AboutWindow>(m_model.services, m_programFolder,
                                                [this] { m_model.frmAbout_Unload(); });
    };
}

Startup::~Startup() {
    m_about.reset(); // before the model it reports to
    // The main window goes next, still before the models it is bound to; the splash may already
    // have been destroyed by closeSplash, hence the IsWindow check.
    m_window.reset();
    if (IsWindow(m_splash)) DestroyWindow(m_splash);
}

// A window closed by its OK leaves m_about set until the next About or the teardown, so the HWND
// is checked as well.
AboutWindow* Startup::about() const {
    return m_about && IsWindow(m_about->window()) ? m_about.get() : nullptr;
}

// The About window sees each message first because it has no owner and may be active over the main
// window; the main window handles the rest only while its window still exists.
bool Startup::preview(MSG& msg) {
    if (m_about && m_about->preview(msg)) return true;
    return m_window && IsWindow(m_window->window()) && m_window->preview(msg);
}

// The splash callbacks are set before the splash exists so its timer can reach them. Reading the
// documents starts right after locating and is joined only after pumpMessages, so the splash keeps
// painting while the main window is built.
void Startup::Main(const std::function<LocateResult()>& locate) {
    m_splashModel.mainStarted();
    m_splashModel.showMainWindow = [this] { m_window->showMainWindow(); };
    m_splashModel.closeSplash = [this] {
        if (IsWindow(m_splash)) DestroyWindow(m_splash);
    };
    m_splashModel.hideSplash = [this] {
        if (IsWindow(m_splash)) ShowWindow(m_splash, SW_HIDE);
    };
    m_splashLook = std::make_unique<Look>(dpiOf(nullptr));
    m_splash = showSplashWindow(m_splashModel, m_programFolder + "Images\\Splash.jpg", *m_splashLook);
    const LocateResult found = locate();
    // The files are read and cut into lines on a second thread while this one builds the window.
    auto prepared = std::async(std::launch::async, prepareDocuments, found.SystemFolder);
    m_window = std::make_unique<MainWindow>(m_model);
    // The splash model's show timer runs on the main window's binder, so it fires inside the same
    // message loop.
    m_window->binder().timer(m_splashModel.tmrShow);
    // Lets the splash and the new window process their messages before this thread may block on
    // prepared.get().
    pumpMessages();

    // get() waits for the worker if it is still reading, and rethrows here any exception it threw.
    m_model.offerPreparedDocuments(prepared.get());
    m_model.Form_Load(found);
    m_model.checkGameAtStart();
    m_window->updateCaption();
    m_splashModel.mainReturned();
}

// Exit codes: 0 for help, a measured start or screenshots taken; 2 for a bad command line; 1 when
// the screenshots failed; otherwise what the message loop returns.
int runBrevane(const std::vector<std::wstring>& arguments) {
    const auto started = std::chrono::steady_clock::now();
    keepFreedMemoryForReuse();
    const Options options = parse(arguments);
    if (options.help || !options.error.empty()) {
        tell(options.error.empty() ? kUsage : "brevane: " + options.error + "\n" + kUsage);
        return options.help ? 0 : 2;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    GdiplusSession gdiplus;
    // The folder picker and the names for screen readers are COM objects of this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // Calls CoUninitialize on every return below, but only when CoInitializeEx succeeded, since
    // each successful call needs its own CoUninitialize.
    struct ComSession {
        bool on;
        ~ComSession() {
            if (on) CoUninitialize();
        }
    } comSession{SUCCEEDED(com)};

    // Default\, Images\ and Music\ lie beside the program.
    const std::string programFolder = findDataFolder(runningProgramFolder());
    // Measuring and screenshots run with nobody to answer, so messages are printed instead of
    // shown, the music is silent, and the parent console is attached for the output.
    const bool unattended = options.measure || !options.screenshots.empty();
    WinMessageBoxes messages;
    PrintedMessages printed;
    WinFileDialogs files;
    WinShell shell;
    WinProcessLauncher launcher;
    MciMedia music;
    SilentMedia silence;
    tk::Services services{unattended ? static_cast<tk::MessageBoxService*>(&printed) : &messages, &files, &shell,
                          &launcher,
                          options.silent || unattended ? static_cast<tk::MediaBackend*>(&silence) : &music};
    if (unattended) AttachConsole(ATTACH_PARENT_PROCESS);

    Startup startup(services, programFolder);
    INI& model = startup.model();
    model.rememberGameFolder = [](const std::string& folder) { remembered::setGameFolder(folder); };
    startup.Main([&] {
        // --system-dir skips the search: that folder serves as both the edited and the installed
        // System folder, with UT2004.exe expected inside it. Otherwise --game-dir and the
        // remembered folder go to locateInstallation.
        if (!options.systemDir.empty()) {
            LocateResult found;
            found.SystemFolder = withSeparator(options.systemDir);
            found.InstalledSystemFolder = found.SystemFolder;
            found.GamePath = found.SystemFolder + "UT2004.exe";
            return found;
        }
        LocateOptions where;
        where.environment = LocateEnvironment::fromProcess();
        where.programFolder = programFolder;
        if (!options.gameDir.empty()) where.gameDir = options.gameDir;
        // The installation picked last time (File > Installations, or Browse... when none was found).
        where.rememberedFolder = remembered::gameFolder();
        return locateInstallation(where);
    });
    auto preview = [&startup](MSG& msg) { return startup.preview(msg); };

    // The splash timer is stopped and the key-press path is taken so the main window comes up at
    // once. Pending messages are then pumped, and the output gives the elapsed time, the peak
    // resident memory and the steady clock's raw time stamp.
    if (options.measure) {
        startup.splashModel().tmrShow.setEnabled(false);
        startup.splashModel().Form_KeyPress(); // give way at once, as a key press would
        pumpMessages(preview);
        const auto now = std::chrono::steady_clock::now();
        std::printf(
            "startup_ms=%lld peak_rss_kb=%ld shown_at_ns=%lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now - started).count()),
            peakResidentKilobytes(),
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count()));
        std::fflush(stdout);
        return 0;
    }
    // The splash timer is stopped here too, so the splash does not give way on its own during the
    // capture.
    if (!options.screenshots.empty()) {
        startup.splashModel().tmrShow.setEnabled(false);
        return takeScreenshots(startup, options.screenshots) ? 0 : 1;
    }
    // The music starts once the splash is on screen.
    model.StartMenuMusic(remembered::musicOn());
    return runMessageLoop(preview);
}

} // namespace brevane::win32
