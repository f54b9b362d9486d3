// The game writes User.ini when it quits, undoing a save made while it runs. These tests start
// stand-ins for the game under each name it runs by, so they run alone: any other test's save would
// see them too.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/ini.h"
#include "cli/cli_run.h"
#include "platform/process.h"
#include "support/scripted_services.h"
#include "support/test_support.h"

extern char** environ;

namespace {

/// Types into a text box as a user does, so that the next save has something to write (a save that
/// changes no byte leaves no .bak).
void typeInto(brevane::INI& ini, const char* control, const std::string& text) {
    auto* box = dynamic_cast<tk::TextBox*>(ini.form.find(control));
    ASSERT_NE(box, nullptr) << control;
    ini.form.setFocus(box);
    box->setText(text);
    ini.form.setFocus(&ini.pb_Player);
}

using namespace testing_support;
namespace fs = std::filesystem;

/// A sleeping process that looks like the game: under a native port's name, or with a command line
/// whose first word is the Windows program, as Wine starts it.
class FakeGame {
public:
    FakeGame(const std::string& program, const std::string& firstWord) {
        std::vector<std::string> args{firstWord, "30"};
        std::vector<char*> argv{args[0].data(), args[1].data(), nullptr};
        if (posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) m_pid = -1;
        // The new process has its name once it has started the program.
        for (int i = 0; i < 100 && !brevane::findRunningGame(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~FakeGame() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    bool started() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
};

using brevane::findRunningGame;

struct Forms {
    TempDir dir;
    /// A copy of sleep under a native port's name: the last official patch's, or the community patch's.
    std::string nativeProgram(const char* name = "ut2004-bin-linux-amd64") {
        const fs::path copy = dir.path() / name;
        if (!fs::exists(copy)) fs::copy_file("/bin/sleep", copy);
        return copy.string();
    }
};

TEST(RunningGame, EachNameTheGameRunsByIsFoundAndNoneIsNone) {
    ASSERT_EQ(findRunningGame(), std::nullopt) << "a game is running on this machine: " << *findRunningGame();
    Forms forms;
    struct Case {
        std::string program, firstWord;
    };
    const Case cases[] = {
        {forms.nativeProgram(), forms.nativeProgram()},
        {forms.nativeProgram("UT2004"), forms.nativeProgram("UT2004")},
        {"/bin/sleep", "C:\\UT2004\\System\\UT2004.exe"},
        {"/bin/sleep", "z:\\games\\ut2004\\system\\ut2004.EXE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstWord);
        FakeGame game(c.program, c.firstWord);
        ASSERT_TRUE(game.started());
        EXPECT_NE(findRunningGame(), std::nullopt);
    }
    EXPECT_EQ(findRunningGame(), std::nullopt);
}

TEST(RunningGame, NameRulesIgnoreLetterCase) {
    struct Case {
        const char *name, *firstWord;
        bool game;
    };
    const Case cases[] = {
        {"ut2004-bin", "", true},
        {"UT2004-Bin-linux-amd64", "", true},
        {"UT2004", "/home/me/.local/share/OldUnreal/UT2004/System/UT2004", true},
        {"ut2004", "", true},
        {"UT2004.sh", "", false},
        {"ut2004-launcher", "", false},
        {"wine64-preloader", "C:\\UT2004\\System\\UT2004.exe", true},
        {"wine64-preloader", "C:\\UT2004\\System\\UT2004.exe.bak", false},
        {"ucc-bin", "ucc-bin", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(brevane::isGameProcess(c.name, c.firstWord), c.game) << c.name << " " << c.firstWord;
}

struct DefaultFiles {
    TempDir dir;
    DefaultFiles() {
        fs::copy_file(assetsDir() / "Default/User.ini", dir.path() / "User.ini");
        fs::copy_file(assetsDir() / "Default/UT2004.ini", dir.path() / "UT2004.ini");
    }
    std::string user() const { return readBytes(dir.path() / "User.ini"); }
};

TEST(RunningGame, SetRefusesWhileTheGameRunsAndForceSaves) {
    DefaultFiles f;
    const std::string before = f.user();
    {
        FakeGame game("/bin/sleep", "C:\\UT2004\\System\\UT2004.exe");
        const CliRun refused = cli({"set", f.dir.path().string(), "tbx_FOV=100"});
        EXPECT_EQ(refused.code, 1);
        EXPECT_NE(refused.err.find(brevane::kGameRunningMessage), std::string::npos) << refused.err;
        EXPECT_EQ(f.user(), before);
        EXPECT_FALSE(fs::exists(f.dir.path() / "User.ini.bak"));

        const CliRun forced = cli({"set", f.dir.path().string(), "tbx_FOV=100", "--force"});
        EXPECT_EQ(forced.code, 0) << forced.err;
        EXPECT_NE(f.user().find("\r\nDesiredFOV=100\r\n"), std::string::npos);
    }
    const CliRun quiet = cli({"set", f.dir.path().string(), "tbx_FOV=101"});
    EXPECT_EQ(quiet.code, 0) << "no game, no refusal: " << quiet.err;
}

TEST(RunningGame, TheWindowAsksBeforeSavingAndSaveAnywaySaves) {
    DefaultFiles f;
    ScriptedServices s;
    brevane::INI ini(s.services(), BREVANE_BIN_DIR "/");
    ini.Form_Load(pathsFor(f.dir.folder()));
    ini.checkGameAtStart();
    EXPECT_TRUE(s.messages.shown.empty()) << "no game: no word at start";
    typeInto(ini, "tbx_FOV", "100");
    ini.frmFileSave_Click();
    EXPECT_TRUE(s.messages.shown.empty()) << "no game: no question";
    ASSERT_TRUE(fs::exists(f.dir.path() / "User.ini.bak"));
    fs::remove(f.dir.path() / "User.ini.bak");
    typeInto(ini, "tbx_FOV", "101");

    Forms forms;
    FakeGame game(forms.nativeProgram("UT2004"), forms.nativeProgram("UT2004")); // the community patch
    ini.checkGameAtStart();
    ASSERT_EQ(s.messages.shown.size(), 1u);
    s.messages.shown.clear();
    s.messages.picks = {"Cancel"};
    ini.frmFileSave_Click();
    ASSERT_EQ(s.messages.shown.size(), 1u);
    EXPECT_NE(s.messages.shown[0].text.find(brevane::kGameRunningMessage), std::string::npos);
    EXPECT_EQ(s.messages.shown[0].choices, (std::vector<std::string>{"Save Anyway", "Cancel"}));
    EXPECT_EQ(s.messages.shown[0].defaultChoice, 1u) << "Enter cancels: the game would overwrite the save";
    EXPECT_FALSE(fs::exists(f.dir.path() / "User.ini.bak")) << "Cancel writes nothing";
    ini.frmFileSave_Click();
    EXPECT_FALSE(fs::exists(f.dir.path() / "User.ini.bak")) << "Escape cancels too";
    s.messages.picks = {"Save Anyway"};
    ini.frmFileSave_Click();
    EXPECT_TRUE(fs::exists(f.dir.path() / "User.ini.bak")) << "Save Anyway saves";
}

} // namespace
