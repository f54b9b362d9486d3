// The menu music's commands and Play ▸ Play UT2004: the question, the save on Yes, the window
// closing before the game starts from GamePath, and a start that fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ini.h"
#include "support/scripted_services.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

/// An INI window over a game installation in a temporary folder (System/ with the default files)
/// and a program folder whose Default/ holds different copies, so a save from them shows.
struct GameFixture {
    // This fixture pairs an installation under Game/System with a program folder under Program/.
    // Its Default copies differ from the installation's by one extra section, so it is visible
    // whether a save used them.
    TempDir dir;
    RecordingMessages messages;
    RecordingFiles files;
    RecordingLauncher launcher;
    RecordingMedia media;
    std::vector<std::string> events; // "close" and "start", in order
    std::string userIniAtStart;      // the installation's User.ini as the game found it
    // This launcher wraps the recording launcher. It logs "start" and snapshots the installation's
    // User.ini at the moment of the start, so the test can see which files the game would find and
    // whether the window closed first.
    struct OrderedLauncher : tk::ProcessLauncher {
        GameFixture* f;
        std::string start(const tk::LaunchRequest& request) override {
            f->events.push_back("start");
            f->userIniAtStart = readBytes(f->system() + "User.ini");
            return f->launcher.start(request);
        }
    } ordered;
    // ini is held by pointer so that it can be built in the constructor body, once the launcher's
    // back pointer and the files it reads are in place.
    std::unique_ptr<brevane::INI> ini;

    std::string system() const { return dir.folder() + "Game/System/"; }

    // The game under Wine: UT2004.exe in the System folder, and a `wine` on the PATH to start it.
    ScopedVariable path{"PATH", dir.folder() + "bin"};

    // f is set first because the launcher dereferences it on every start.
    GameFixture() {
        ordered.f = this;
        fs::create_directories(system());
        writeBytes(system() + "UT2004.exe", "MZ");
        writeBytes(dir.folder() + "bin/wine", "#!/bin/sh\n");
        fs::permissions(dir.folder() + "bin/wine", fs::perms::owner_all);
        // The installation gets the stock default files; the program folder's User.ini gets the
        // same text plus [Test.Marker], which marks a save made from the defaults.
        fs::copy_file(assetsDir() / "Default/User.ini", system() + "User.ini");
        fs::copy_file(assetsDir() / "Default/UT2004.ini", system() + "UT2004.ini");
        const std::string program = dir.folder() + "Program/";
        writeBytes(program + "Default/User.ini",
                   readBytes(assetsDir() / "Default/User.ini") + "\r\n[Test.Marker]\r\nX=1\r\n");
        writeBytes(program + "Default/UT2004.ini", readBytes(assetsDir() / "Default/UT2004.ini"));
        // Apart from the null third slot, these are the fixture's recorders, and the launcher is
        // the ordered wrapper rather than the recorder itself.
        tk::Services services{&messages, &files, nullptr, &ordered, &media};
        ini = std::make_unique<brevane::INI>(services, program);
        // The close request logs "close" and unloads the window, so the events list shows whether
        // the window closed before the game started.
        ini->requestClose = [this] {
            events.push_back("close");
            ini->Form_Unload();
        };
        brevane::LocateResult found;
        // The loaded folder and the installation start out the same; a File > Open can later move
        // SystemFolder alone.
        found.SystemFolder = found.InstalledSystemFolder = system();
        found.GamePath = system() + "UT2004.exe";
        ini->Form_Load(found);
    }
};

// Starting the music sends Open and then Play, each time with device type MPEGVideo and the mp3
// under the program folder's Music. Each menu click sends its command again, even when it repeats
// the last one. Unloading adds Stop and Close, which gives the nine names below.
TEST(MenuMusic, StartSendsDeviceTypeFileOpenPlayAndTheMenusSendTheirCommand) {
    RecordingMedia media;
    // Only the media service is given; the others are null, so only the music code is reached
    // here.
    brevane::INI ini({nullptr, nullptr, nullptr, nullptr, &media}, "/opt/brevane/");
    ini.StartMenuMusic();
    ASSERT_EQ(media.commands.size(), 2u);
    for (const auto& c : media.commands) {
        EXPECT_EQ(c.deviceType, "MPEGVideo");
        EXPECT_EQ(c.fileName, "/opt/brevane/Music/Brevane Menu Music.mp3");
    }
    ini.mnuStop_Click();
    ini.mnuPlay_Click();
    ini.mnuPlay_Click();
    ini.mnuStop_Click();
    ini.mnuStop_Click();
    ini.Form_Unload();
    EXPECT_EQ(media.names(),
              (std::vector<std::string>{"Open", "Play", "Stop", "Play", "Play", "Stop", "Stop", "Stop", "Close"}));
}

// The files are compared byte for byte and no .bak may appear, so the answer taken here must not
// save anything while the game still starts.
TEST(PlayUT2004, AsksThenNoStartsTheGameWithoutWritingEitherFile) {
    GameFixture f;
    const std::string user = readBytes(f.system() + "User.ini");
    const std::string game = readBytes(f.system() + "UT2004.ini");
    // This single typed edit is what makes the question appear at all.
    f.ini->pages.playerProfile.tbx_FOV.userTypes("100"); // the question comes only with unsaved edits
    f.ini->mnuPlayUT2k4_Click();
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].text, "Closing Brevane....\r\n\r\nDo You Want To Save?");
    EXPECT_EQ(f.messages.shown[0].buttons, tk::MessageButtons::YesNoCancel);
    EXPECT_EQ(f.messages.shown[0].icon, tk::MessageIcon::Question);
    EXPECT_EQ(f.events, (std::vector<std::string>{"close", "start"}));
    // Closing the window stops the music and closes it before the game is started.
    EXPECT_EQ(f.media.names(), (std::vector<std::string>{"Stop", "Close"}));
    EXPECT_EQ(f.launcher.games(), std::vector<std::string>{f.system() + "UT2004.exe"});
    EXPECT_EQ(readBytes(f.system() + "User.ini"), user);
    EXPECT_EQ(readBytes(f.system() + "UT2004.ini"), game);
    EXPECT_FALSE(fs::exists(f.system() + "User.ini.bak"));
}

// File > New loads the program's Default copies. A Yes must save them into the installation's
// System folder, and the snapshot shows that this happened before the start.
TEST(PlayUT2004, YesAfterFileNewWritesTheDefaultsIntoTheInstallationThenStarts) {
    GameFixture f;
    f.ini->mnuFileNew_Click();
    f.messages.answers = {tk::MessageAnswer::Yes};
    f.ini->mnuPlayUT2k4_Click();
    EXPECT_NE(f.userIniAtStart.find("[Test.Marker]"), std::string::npos)
        << "the default copies were saved into the installation's System folder before the game started";
    EXPECT_EQ(f.events, (std::vector<std::string>{"close", "start"}));
    EXPECT_EQ(f.launcher.games(), std::vector<std::string>{f.system() + "UT2004.exe"});
}

// File > Open moves SystemFolder to Backup/, but the game is still started from the GamePath found
// at load.
TEST(PlayUT2004, StartsGamePathEvenAfterFileOpenElsewhere) {
    GameFixture f;
    const std::string elsewhere = f.dir.folder() + "Backup/";
    fs::create_directories(elsewhere);
    fs::copy_file(f.system() + "User.ini", elsewhere + "User.ini");
    fs::copy_file(f.system() + "UT2004.ini", elsewhere + "UT2004.ini");
    f.files.nextPath = elsewhere + "User.ini";
    f.ini->mnuFileOpen_Click();
    ASSERT_EQ(f.ini->state.SystemFolder, elsewhere);
    f.ini->mnuPlayUT2k4_Click();
    EXPECT_EQ(f.launcher.games(), std::vector<std::string>{f.system() + "UT2004.exe"});
}

// With no edits no question is asked, so the only message box is the failure itself.
TEST(PlayUT2004, AGameThatCannotStartIsNamedWithTheReason) {
    GameFixture f;
    f.launcher.failure = "No such file or directory";
    f.ini->mnuPlayUT2k4_Click();
    ASSERT_EQ(f.messages.shown.size(), 1u) << "no edits, no question; then the failure";
    const std::string& text = f.messages.shown[0].text;
    ASSERT_EQ(f.launcher.started.size(), 1u);
    // The launched program may be wine or UT2004.exe itself, so the test takes whichever one was
    // started.
    EXPECT_NE(text.find(f.launcher.started[0].program), std::string::npos) << text; // wine, or UT2004.exe itself
    EXPECT_NE(text.find("No such file or directory"), std::string::npos) << text;
    EXPECT_EQ(f.messages.shown[0].buttons, tk::MessageButtons::Ok);
}

#ifndef _WIN32
// Here the game's executable is gone and HOME points into the temporary folder. The fixture's PATH
// holds only wine, so nothing can be found anywhere.
TEST(PlayUT2004, NoGameToStartIsToldBeforeAnythingClosesOrIsAsked) {
    GameFixture f;
    fs::remove(f.system() + "UT2004.exe"); // and the PATH holds no ut2004, the usual folders none
    ScopedVariable home("HOME", f.dir.folder() + "home");
    f.ini->mnuPlayUT2k4_Click();
    ASSERT_EQ(f.messages.shown.size(), 1u);
    const std::string& text = f.messages.shown[0].text;
    EXPECT_NE(text.find(f.system() + "UT2004.exe"), std::string::npos) << text;
    // The home install folder is derived from the HOME set above, so its start program appears in
    // the list of places searched.
    EXPECT_NE(text.find(f.dir.folder() + "home/ut2004/System/ut2004-bin"), std::string::npos) << text;
    EXPECT_NE(text.find("--game-dir"), std::string::npos) << text;
    // This check comes before any close or question: no close, no start and no music command may
    // have happened.
    EXPECT_TRUE(f.events.empty()) << "the window closed, or a start was tried";
    EXPECT_TRUE(f.media.names().empty()) << "the music stopped";
}
#endif

} // namespace
