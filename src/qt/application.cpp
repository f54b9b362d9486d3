/*
 * Runs the program from start to the end of its event loop. It sets up the application and reads
 * the command line, finds the data folder, and builds the services the model talks through. A
 * Startup then shows the splash, finds the installation and loads the main window. The locate
 * callback given to Main takes an explicit System folder if one is given; otherwise it searches
 * with the game folder option, the process environment and the folder remembered from an earlier
 * run. The picture and measuring modes print messages instead of showing them, place the window
 * without a screen and turn the splash timer off.
 */
#include "qt/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QTimer>
#include <cstdio>

#include "app/frm_splash.h"
#include "app/ini.h"
#include "app/memory_policy.h"
#include "documents/data_folder.h"
#include "documents/installation.h"
#include "platform/process.h"
#include "qt/about_window.h"
#include "qt/app_style.h"
#include "qt/application_startup.h"
#include "qt/main_window.h"
#include "qt/qt_launcher.h"
#include "qt/qt_media.h"
#include "qt/qt_services.h"
#include "qt/remembered.h"
#include "qt/screenshots.h"
#include "qt/splash_window.h"
#include "qt/startup_report.h"

namespace brevane::qt {

namespace {
// Appends '/' unless the folder is empty or already ends with one, so names join with plain +:
// "Game/System" becomes "Game/System/", while "" stays "" rather than turning into the root "/".
std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}
} // namespace

int runBrevane(int argc, char** argv) {
    keepFreedMemoryForReuse();
    // The clock starts before the QApplication exists, so the time printed by --measure-startup
    // includes Qt's own set-up.
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Brevane");
    QApplication::setApplicationVersion("1.0");
    applyAppStyle(app);

    QCommandLineParser parser;
    parser.setApplicationDescription("Brevane - a settings editor for Unreal Tournament 2004");
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption gameDir("game-dir", "The game's installation folder (the one holding System/).", "DIR");
    QCommandLineOption systemDir("system-dir", "Edit the User.ini and UT2004.ini of DIR directly.", "DIR");
    QCommandLineOption screenshots("screenshots", "Save pictures of every window into OUT and quit.", "OUT");
    QCommandLineOption measure("measure-startup",
                               "Show the main window as soon as it is loaded (no splash wait), print the time "
                               "from start to the window on screen and the peak memory, and quit.");
    parser.addOptions({gameDir, systemDir, screenshots, measure});
    // process() prints and ends the program for --help, --version or a bad option, so nothing
    // below runs then.
    parser.process(app);

    // Default/, Images/ and Music/: beside the program, or in the installation's share/brevane/.
    const std::string programFolder =
        findDataFolder(withSeparator(QFile::encodeName(QApplication::applicationDirPath()).toStdString()));
    // programFolder ends with a separator, so file names are appended to it directly.
    QApplication::setWindowIcon(QIcon(QString::fromStdString(programFolder + "Images/Brevane.png")));

    QtMessageBoxes messages;
    // Taking pictures must never wait for a person: messages go to the terminal instead.
    struct PrintedMessages : tk::MessageBoxService {
        // Prints the message and lets unattendedAnswer pick the reply for these buttons, so no
        // dialog waits for a person.
        tk::MessageAnswer show(const std::string& text, tk::MessageButtons buttons, tk::MessageIcon) override {
            std::fprintf(stderr, "Brevane: %s\n", text.c_str());
            return tk::unattendedAnswer(buttons);
        }
        // Prints the question and answers with its cancel index, whatever choices and default are
        // offered.
        std::size_t choose(const std::string& text, const std::vector<std::string>&, std::size_t cancelIndex,
                           tk::MessageIcon, std::size_t) override {
            std::fprintf(stderr, "Brevane: %s\n", text.c_str());
            return cancelIndex;
        }
    } printed;
    QtFileDialogs files;
    QtShell shell;
    QtProcessLauncher launcher;
    QtMediaBackend media;
    // Every service object lives in this stack frame until app.exec() returns, so these pointers
    // stay valid for the whole run.
    tk::Services services{&messages, &files, &shell, &launcher, &media, nullptr};
    // Swapped before Startup is built, because Startup takes the services by value and wraps
    // whichever message service it gets.
    if (parser.isSet(screenshots) || parser.isSet(measure)) services.messages = &printed;
    Startup startup(services, programFolder);
    INI& model = startup.model();
    frmSplash& splashModel = startup.splashModel();
    // Stores a chosen folder for the next run, where remembered::gameFolder() below reads it back;
    // decodeName undoes the encodeName used there.
    model.rememberGameFolder = [](const std::string& folder) {
        remembered::setGameFolder(QFile::decodeName(QByteArray::fromStdString(folder)));
    };
    startup.Main([&] {
        // --system-dir overrides --game-dir and every search. Given "/x", SystemFolder and
        // InstalledSystemFolder are "/x/" and GamePath is "/x/UT2004.exe".
        if (parser.isSet(systemDir)) {
            LocateResult found;
            found.SystemFolder = withSeparator(QFile::encodeName(parser.value(systemDir)).toStdString());
            found.InstalledSystemFolder = found.SystemFolder;
            found.GamePath = found.SystemFolder + "UT2004.exe";
            return found;
        }
        LocateOptions where;
        where.environment = LocateEnvironment::fromProcess();
        where.programFolder = programFolder;
        if (parser.isSet(gameDir)) where.gameDir = QFile::encodeName(parser.value(gameDir)).toStdString();
        // The installation picked last time (File > Installations, or Browse... when none was found).
        where.rememberedFolder = QFile::encodeName(remembered::gameFolder()).toStdString();
        return locateInstallation(where);
    });
    MainWindow& window = startup.window();
    // Pictures and measurements are of the whole window, whatever the (virtual) screen's size.
    if (parser.isSet(screenshots) || parser.isSet(measure)) window.placeOnScreen(nullptr);

    // With the splash timer off, this zero-delay callback runs once the event loop starts, after
    // Main has returned. It dismisses the splash, lets the main window show and paint, prints the
    // elapsed time and ends the loop.
    if (parser.isSet(measure)) {
        splashModel.tmrShow.setEnabled(false);
        QTimer::singleShot(0, &window, [&] {
            splashModel.Form_KeyPress(); // give way at once, as a key press would
            QApplication::processEvents();
            printStartupReport(sinceStart.elapsed());
            QApplication::quit();
        });
    }
    // The music starts once the splash is on screen. Measuring, the program ends as soon as the main
    // window is on screen, which is before the music would start; pictures are taken in silence.
    if (!parser.isSet(measure) && !parser.isSet(screenshots)) startMenuMusicOnceShown(model, window);
    if (parser.isSet(screenshots)) {
        // The splash timer is off, so the splash does not give way on its own while pictures are
        // taken.
        splashModel.tmrShow.setEnabled(false);
        // Opens Help > About through the model, which reaches showAbout in Startup, then hands
        // back the window it made.
        takeScreenshots(startup.splash(), window, parser.value(screenshots), [&]() -> QWidget* {
            model.mnuAbout_Click();
            return startup.about();
        });
    }
    return app.exec();
}

} // namespace brevane::qt
