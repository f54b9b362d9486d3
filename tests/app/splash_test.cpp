/*
 * Tests how the splash window gives way to the main window. A 5000 ms timer or a key press,
 * whichever comes first, shows the main window and closes the splash exactly once. A timer that
 * falls due between `mainStarted` and `mainReturned` is held, then acted on when `mainReturned` is
 * called. The callbacks `showMainWindow`, `closeSplash` and `hideSplash` are set by each test to
 * count or record calls. `MessagesOverSplash` wraps a message service so that a start-up message
 * first hides the splash, and a scripted folder dialog answers the Browse path of a load that
 * found no game.
 */
#include <gtest/gtest.h>

#include "app/frm_splash.h"
#include "app/ini.h"
#include "support/scripted_services.h"
#include "support/test_support.h"

namespace {

// Both orders are run. In each, the later timer tick and key press must do nothing more, leaving
// one show, one close and a stopped timer.
TEST(Splash, GivesWayOnceWhicheverComesFirst) {
    struct Case {
        const char* name;
        bool keyFirst;
    };
    for (Case c : {Case{"timer then key", false}, Case{"key then timer", true}}) {
        brevane::frmSplash splash;
        int shown = 0, closed = 0;
        splash.showMainWindow = [&] { ++shown; };
        splash.closeSplash = [&] { ++closed; };
        EXPECT_TRUE(splash.tmrShow.enabled()) << c.name;
        EXPECT_EQ(splash.tmrShow.interval(), 5000) << c.name;
        if (c.keyFirst)
            splash.Form_KeyPress();
        else
            splash.tmrShow.fire();
        // After the first trigger, both triggers are repeated to show that neither acts a second
        // time.
        splash.tmrShow.fire();
        splash.Form_KeyPress();
        EXPECT_EQ(shown, 1) << c.name;
        EXPECT_EQ(closed, 1) << c.name;
        EXPECT_FALSE(splash.tmrShow.enabled()) << c.name;
    }
}

TEST(Splash, ATimerDueWhileMainRunsGivesWayOnceMainReturns) {
    brevane::frmSplash splash;
    int shown = 0, closed = 0;
    splash.showMainWindow = [&] { ++shown; };
    splash.closeSplash = [&] { ++closed; };
    splash.mainStarted();
    splash.tmrShow.fire(); // falls due while a message box of the load is open
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(splash.tmrShow.enabled()) << "held, not fired again";
    // The held timer acts only now, showing the main window and closing the splash.
    splash.mainReturned();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(closed, 1);

    brevane::frmSplash notDue; // Main finishes first: the timer gives way when it falls due
    int notDueShown = 0;
    notDue.showMainWindow = [&] { ++notDueShown; };
    notDue.mainStarted();
    // `mainReturned` before the timer falls due shows nothing; the later tick does.
    notDue.mainReturned();
    EXPECT_EQ(notDueShown, 0);
    notDue.tmrShow.fire();
    EXPECT_EQ(notDueShown, 1);
}

TEST(Splash, AStartUpMessageHidesTheSplashFirstAndBrowsePicksTheGame) {
    // No game found: the message must not open under the splash, which stays on top.
    brevane::frmSplash splash;
    std::vector<std::string> events;
    splash.hideSplash = [&] { events.push_back("hide splash"); };
    // Logs `message` for every box or choice shown, so its place relative to `hide splash` can be
    // checked.
    struct Recording : tk::MessageBoxService {
        std::vector<std::string>* events;
        tk::MessageAnswer show(const std::string&, tk::MessageButtons buttons, tk::MessageIcon) override {
            events->push_back("message");
            // Answers Browse whenever it is offered, sending the load on to the folder dialog;
            // anything else gets Ok.
            return buttons == tk::MessageButtons::OkBrowse ? tk::MessageAnswer::Browse : tk::MessageAnswer::Ok;
        }
        std::size_t choose(const std::string&, const std::vector<std::string>&, std::size_t cancelIndex,
                           tk::MessageIcon, std::size_t) override {
            events->push_back("message");
            return cancelIndex;
        }
    } messages;
    messages.events = &events;
    brevane::MessagesOverSplash overSplash(splash, &messages);
    testing_support::ScriptedFileDialogs files;
    testing_support::TempDir game;
    std::filesystem::create_directories(game.path() / "System");
    std::filesystem::copy_file(testing_support::assetsDir() / "Default/User.ini", game.path() / "System/User.ini");
    std::filesystem::copy_file(testing_support::assetsDir() / "Default/UT2004.ini",
                               game.path() / "System/UT2004.ini");
    // The scripted dialog picks the temporary game folder, whose `System` folder holds copies of
    // the default files.
    files.folders = {game.path().string()};
    brevane::INI ini({&overSplash, &files}, BREVANE_BIN_DIR "/");
    std::string remembered;
    ini.rememberGameFolder = [&](const std::string& folder) { remembered = folder; };

    brevane::LocateResult nothing;
    // Starts from a sandbox result that points at the bundled defaults, as when no game was
    // located.
    nothing.sandbox = true;
    nothing.SystemFolder = nothing.InstalledSystemFolder = BREVANE_ASSETS "/Default/";
    ini.Form_Load(nothing);
    // The splash is hidden before the message opens, and only one message is shown.
    EXPECT_EQ(events, (std::vector<std::string>{"hide splash", "message"}));
    EXPECT_EQ(testing_support::slashed(ini.state.SystemFolder),
              testing_support::slashed(game.folder() + "System/"));
    // After Browse, the picked game's files are loaded in place of the sandbox.
    EXPECT_FALSE(ini.state.sandbox);
    EXPECT_TRUE(ini.state.documentsLoaded);
    // The remembered folder is the game folder itself, not its `System` subfolder.
    EXPECT_EQ(testing_support::slashed(remembered), testing_support::slashed(game.path().string()));

    // Once the splash has given way, a message has nothing to hide.
    splash.Form_KeyPress();
    events.clear();
    overSplash.show("x", tk::MessageButtons::Ok, tk::MessageIcon::None);
    EXPECT_EQ(events, std::vector<std::string>{"message"});
}

} // namespace
