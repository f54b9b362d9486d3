// The raw tabs, the About window, the real media device and the real game launcher on screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/frm_about.h"
#include "app/game_launch.h"
#include "app/ini.h"
#include "qt/about_window.h"
#include "qt/main_window.h"
#include "qt/qt_launcher.h"
#include "qt/qt_media.h"
#include "support/scripted_services.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;
using brevane::INI;
using brevane::qt::AboutWindow;
using brevane::qt::MainWindow;
namespace fs = std::filesystem;

/// Sets an environment variable for the length of a scope.
class ScopedEnv {
public:
    // The constructor records whether the variable was set, and its old value, before overwriting
    // it. This lets the destructor tell a variable that held an empty value from one that was not
    // set at all.
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    // The old value is put back if there was one; otherwise the variable is removed, so the
    // environment is left as the scope found it.
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name passed in must outlive the object; the string literals
    // used here do.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Gathers every top-level About window, shown or hidden, so a test can count how many exist.
QList<AboutWindow*> aboutWindows() {
    QList<AboutWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<AboutWindow*>(w)) found << about;
    return found;
}

// The search is typed in lower case while the text has bQuietMenu. Enter finds the match
// regardless of case, selects the text's own spelling, moves focus to the editor and leaves the
// typed words in the box.
TEST(RawIniTab, EnterInTheSearchBoxSelectsTheFoundTextInTheEditor) {
    INI model({}, BREVANE_BIN_DIR "/");
    MainWindow window(model);
    model.RTB_User[0].setText(crlf({"[Engine.Input]", "Aliases[0]=(Command=\"X\")", "bQuietMenu=False"}));
    // The raw tab is chosen before show, so the page is on screen from the first show.
    window.tabs()->setCurrentIndex(8);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* search = window.findChild<QLineEdit*>("tbxSearch(0)");
    auto* editor = window.findChild<QPlainTextEdit*>("RTB_User(0)");
    ASSERT_TRUE(search && editor);
    search->setFocus();
    QTest::keyClicks(search, "bquietmenu");
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(editor->textCursor().selectedText(), "bQuietMenu");
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(search->text(), "bquietmenu");
}

// showAbout is given a builder whose unload callback runs frmAbout_Unload. That callback is what
// returns model.aboutOpen to false once the window goes.
TEST(AboutWindow, OpensOnceClickingTheAddressMailsAndOkClosesIt) {
    RecordingShell shell;
    tk::Services services;
    services.shell = &shell;
    INI model(services, BREVANE_BIN_DIR "/");
    model.showAbout = [&] {
        (new AboutWindow(model.services, BREVANE_BIN_DIR "/", [&model] { model.frmAbout_Unload(); }))->show();
    };
    MainWindow window(model);
    window.showMainWindow();
    auto* about = window.findChild<QAction*>("mnuAbout");
    ASSERT_NE(about, nullptr);
    // Two triggers in a row must still leave a single About window: the second one opens nothing
    // while the first is open.
    about->trigger();
    about->trigger();
    ASSERT_EQ(aboutWindows().size(), 1);
    AboutWindow* shown = aboutWindows().front();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    EXPECT_EQ(shown->size(), QSize(409, 505));
    EXPECT_EQ(shown->windowType(), Qt::Tool) << "a tool window stays out of the task bar";

    auto* address = shown->findChild<QLabel*>("lbl_Send_Email(4)");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->text(), brevane::kContactAddress);
    EXPECT_EQ(address->toolTip(), "Click To Send Mail");
    EXPECT_TRUE(address->font().underline());
    // RecordingShell keeps every URL it is asked to open, so the click must have asked for exactly
    // one, the mailto URL of the contact address.
    QTest::mouseClick(address, Qt::LeftButton);
    EXPECT_EQ(shell.urls, std::vector<std::string>{std::string("mailto:") + brevane::kContactAddress});
    EXPECT_TRUE(shown->isVisible()) << "the About window stays open after the mail link";

    // The main window closing leaves the program running until OK closes the About window.
    QPointer<AboutWindow> guard(shown);
    bool runningAfterMainClosed = false;
    // Three single-shot timers drive the event loop: one closes the main window at once, one
    // presses OK after 300 ms, and one quits after 5 s if the program has not ended by itself.
    QTimer closeMain, pressOk, giveUp;
    for (QTimer* t : {&closeMain, &pressOk, &giveUp})
        t->setSingleShot(true);
    QObject::connect(&closeMain, &QTimer::timeout, [&] { window.close(); });
    QObject::connect(&pressOk, &QTimer::timeout, [&] {
        runningAfterMainClosed = true;
        QTest::mouseClick(shown->findChild<QPushButton*>("b_About"), Qt::LeftButton);
    });
    QObject::connect(&giveUp, &QTimer::timeout, qApp, &QApplication::quit);
    closeMain.start(0);
    pressOk.start(300);
    giveUp.start(5000);
    QApplication::exec(); // returns when the last window has closed
    // Only the OK timer sets this flag, and it fires inside exec, so true means the loop was still
    // running 300 ms after the main window closed.
    EXPECT_TRUE(runningAfterMainClosed);
    // A giveUp timer still pending means exec ended because the About window closed, not because
    // of the 5 s quit.
    EXPECT_TRUE(giveUp.isActive()) << "the program did not end when the About window closed";
    // A QPointer becomes null when its object is deleted, so closing the About window must also
    // delete it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
    EXPECT_FALSE(model.aboutOpen);
    // The About action still works after the main window has closed; the new window it opens is
    // deleted by the test itself.
    about->trigger();
    EXPECT_EQ(aboutWindows().size(), 1) << "after OK, Help > About opens a new window";
    delete aboutWindows().front();
}

// First, with no such file, each command leaves no player. Then the GStreamer plugin paths point
// at an empty folder and QT_MEDIA_BACKEND is emptied, so mediaPlayerAvailable must say false and
// even a real file makes no player.
TEST(QtMedia, WithoutTheFileOrWithoutGStreamerNothingIsMadeAndNothingFails) {
    brevane::qt::QtMediaBackend media;
    for (const char* cmd : {"Open", "Play", "Stop", "Play", "Close", "Play"}) {
        media.command("MPEGVideo", "/nonexistent/Music/Brevane Menu Music.mp3", cmd);
        EXPECT_EQ(media.player(), nullptr) << cmd;
    }
    TempDir empty;
    // These ScopedEnv objects undo their settings when the test ends, so later tests see the old
    // environment.
    ScopedEnv system("GST_PLUGIN_SYSTEM_PATH_1_0", QByteArray::fromStdString(empty.path().string()));
    ScopedEnv extra("GST_PLUGIN_PATH_1_0", "");
    ScopedEnv backend("QT_MEDIA_BACKEND", "");
    EXPECT_FALSE(brevane::qt::mediaPlayerAvailable())
        << "without the playback plugin a player would crash as it is made";
    media.command("MPEGVideo", fixture("media/tone.mp3").string(), "Open");
    EXPECT_EQ(media.player(), nullptr);
}

// tests/data/media/tone.mp3: one second of a 440 Hz tone, made with
//   sox -n -r 22050 -c 1 tone.wav synth 1.0 sine 440 fade 0.05 1.0 0.2 vol 0.3 && lame -b 32 tone.wav tone.mp3
TEST(QtMedia, PlaysStopsAndClosesARealFileWithoutASoundDevice) {
    // On a machine without GStreamer's playback plugin, the test is skipped rather than failed.
    if (!brevane::qt::mediaPlayerAvailable()) GTEST_SKIP() << "GStreamer's playback plugin is not installed";
    brevane::qt::QtMediaBackend media;
    const std::string file = fixture("media/tone.mp3").string();
    media.command("MPEGVideo", file, "Open");
    ASSERT_NE(media.player(), nullptr);
    media.command("MPEGVideo", file, "Play");
    // The first Play is waited on for up to 5 s because playback starts asynchronously. After
    // Stop, the second Play is expected to be playing at once.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return media.player()->playbackState() == QMediaPlayer::PlayingState; }, 5000));
    media.command("MPEGVideo", file, "Stop");
    EXPECT_EQ(media.player()->playbackState(), QMediaPlayer::StoppedState);
    media.command("MPEGVideo", file, "Play");
    EXPECT_EQ(media.player()->playbackState(), QMediaPlayer::PlayingState);
    // Close drops the player, so player() is null again, as it was before Open.
    media.command("MPEGVideo", file, "Close");
    EXPECT_EQ(media.player(), nullptr);
}

TEST(QtLauncher, StartsAPathWithBlanksQuotesAndSemicolonsAsOneProgramWithNoArguments) {
    TempDir dir;
    const fs::path folder = dir.path() / "My Games; 'UT' \"2004\"";
    const fs::path script = folder / "start game.sh";
    const fs::path report = folder / "report.txt";
    // The script writes its argument count to a temporary file and then renames it, so report.txt
    // is already complete the moment it exists.
    writeBytes(script, "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/report.tmp\"\n"
                       "mv \"$(dirname \"$0\")/report.tmp\" \"$(dirname \"$0\")/report.txt\"\n");
    fs::permissions(script, fs::perms::owner_all);
    brevane::qt::QtProcessLauncher launcher;
    // An empty string from start means the start succeeded. A count of 0 then shows that the path
    // with blanks, quotes and a semicolon reached the script as the program alone, with nothing
    // split off as arguments.
    EXPECT_EQ(launcher.start({script.string(), {}, {}}), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(report); }, 5000));
    EXPECT_EQ(readBytes(report), "0\n") << "no arguments";
}

TEST(QtLauncher, AGameUnderWineStartsWithItsPrefixAsWINEPREFIX) {
    TempDir dir;
    const std::string prefix = dir.folder() + "my prefix";
    const std::string exe = prefix + "/drive_c/Games/UT2004/System/UT2004.exe";
    writeBytes(exe, "MZ");
    // A stand-in for wine that writes down the prefix and the program it was given.
    const fs::path wine = dir.path() / "bin/wine";
    const fs::path report = dir.path() / "report.txt";
    writeBytes(wine, "#!/bin/sh\nprintf '%s\\n%s\\n' \"$WINEPREFIX\" \"$1\" > \"" + report.string() +
                         ".tmp\"\nmv \"" + report.string() + ".tmp\" \"" + report.string() + "\"\n");
    fs::permissions(wine, fs::perms::owner_all);

    // gameSearchFor is given the folder holding the wine script as its third argument, and
    // findGame must build a command from the exe that sits under the prefix's drive_c.
    brevane::LocateResult found;
    found.GamePath = exe;
    const brevane::FoundGame game =
        brevane::findGame(brevane::gameSearchFor(found, brevane::LocateEnvironment{}, dir.folder() + "bin"));
    ASSERT_TRUE(game.command) << brevane::gameNotFoundMessage(game);
    brevane::qt::QtProcessLauncher launcher;
    EXPECT_EQ(launcher.start(*game.command), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(report); }, 5000));
    // The report's first line is the prefix folder, blank included, and its second is the exe
    // path, received as wine's first argument.
    EXPECT_EQ(readBytes(report), prefix + "\n" + exe + "\n");
}

// start returns the system's error text, and a missing file, a directory and a file without
// execute permission each give their own message.
TEST(QtLauncher, SaysWhyAGameCannotStart) {
    TempDir dir;
    const fs::path plain = dir.path() / "not executable";
    writeBytes(plain, "#!/bin/sh\n");
    fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write);
    brevane::qt::QtProcessLauncher launcher;
    EXPECT_EQ(launcher.start({(dir.path() / "missing").string(), {}, {}}), "No such file or directory");
    EXPECT_EQ(launcher.start({dir.path().string(), {}, {}}), "Is a directory");
    EXPECT_EQ(launcher.start({plain.string(), {}, {}}), "Permission denied");
}

} // namespace
