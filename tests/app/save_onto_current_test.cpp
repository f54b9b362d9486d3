// A save carries the user's edits onto the files as they are on disk now: what someone else wrote
// since the load (the game quitting writes User.ini) stays, and a setting changed on both sides is a
// question whose answer is honoured.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "app/ini.h"
#include "support/scripted_services.h"
#include "support/test_support.h"
#include "toolkit/text_box.h"

namespace {

using namespace testing_support;
using tk::MessageAnswer;

/// Types into a text box of the window as a user does: focus in, the text, focus out.
void typeInto(brevane::INI& ini, const char* control, const std::string& text) {
    auto* box = dynamic_cast<tk::TextBox*>(ini.form.find(control));
    ASSERT_NE(box, nullptr) << control;
    ini.form.setFocus(box);
    box->setText(text);
    ini.form.setFocus(&ini.pb_Player);
}

/// The window on a copy of the bundled default files.
struct Window {
    TempDir dir;
    ScriptedServices s;
    brevane::INI ini{s.services(), BREVANE_BIN_DIR "/"};
    Window() {
        std::filesystem::copy_file(assetsDir() / "Default/User.ini", dir.path() / "User.ini");
        std::filesystem::copy_file(assetsDir() / "Default/UT2004.ini", dir.path() / "UT2004.ini");
        ini.runningGameProbe = [] { return std::nullopt; };
        ini.Form_Load(pathsFor(dir.folder()));
    }
    std::string user() const { return readBytes(dir.path() / "User.ini"); }
    std::string game() const { return readBytes(dir.path() / "UT2004.ini"); }
    /// Replaces one line of a file on disk, as another program would.
    void changeOnDisk(const char* name, const std::string& from, const std::string& to) {
        std::string bytes = readBytes(dir.path() / name);
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
        writeBytes(dir.path() / name, bytes);
    }
    void type(const char* control, const std::string& text) { typeInto(ini, control, text); }
};

bool has(const std::string& bytes, const std::string& line) {
    return bytes.find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST(SaveOntoCurrentFiles, ALineChangedOnDiskSurvivesASaveOfAnotherSetting) {
    Window w;
    w.changeOnDisk("User.ini", "DesiredFOV=90.000000", "DesiredFOV=105.000000");
    w.changeOnDisk("UT2004.ini", "[URL]", "[URL]\r\nAddedByTheGame=1");
    w.type("tbx_Name", "Big Bad");
    ASSERT_TRUE(w.ini.saveDocuments());
    EXPECT_TRUE(has(w.user(), "DesiredFOV=105.000000")) << "the game's change is kept";
    EXPECT_TRUE(has(w.user(), "Name=Big Bad")) << "the user's change is written";
    EXPECT_TRUE(has(w.game(), "AddedByTheGame=1"));
    EXPECT_TRUE(w.s.messages.shown.empty()) << "nothing changed on both sides, so nothing is asked";
    EXPECT_EQ(dynamic_cast<tk::TextBox*>(w.ini.form.find("tbx_FOV"))->text().substr(0, 3), "105")
        << "the window shows the files just written";

    // The files written are the next save's starting point: a second save after another outside
    // change keeps that one too, and does not bring back anything of the first load.
    w.changeOnDisk("User.ini", "DesiredFOV=105.000000", "DesiredFOV=110.000000");
    w.type("tbx_Name", "Bigger");
    ASSERT_TRUE(w.ini.saveDocuments());
    EXPECT_TRUE(has(w.user(), "DesiredFOV=110.000000"));
    EXPECT_TRUE(has(w.user(), "Name=Bigger"));
}

// The game writes User.ini by renaming a new file over it: another file in its place counts as a
// change on disk even with the same bytes, and after a save the file it put there is the one known.
TEST(SaveOntoCurrentFiles, AFileRenamedIntoPlaceCountsAsChangedUntilTheNextSave) {
    Window w;
    const auto plan = [&w](brevane::SavePlan& p) {
        w.ini.CollectSettings();
        w.ini.planSave(p, w.ini.state.SystemFolder);
        ASSERT_TRUE(p.ok) << p.error;
    };
    const std::filesystem::path user = w.dir.path() / "User.ini";
    writeBytes(user.string() + ".new", w.user());
    std::filesystem::rename(user.string() + ".new", user);
    w.type("tbx_Name", "Mine");
    {
        brevane::SavePlan p;
        plan(p);
        EXPECT_TRUE(p.userNow.changedSinceLoad) << "another file, although its bytes are the same";
        EXPECT_FALSE(p.gameNow.changedSinceLoad);
    }
    ASSERT_TRUE(w.ini.saveDocuments());
    EXPECT_TRUE(has(w.user(), "Name=Mine"));
    w.type("tbx_Name", "Again");
    brevane::SavePlan p;
    plan(p);
    EXPECT_FALSE(p.userNow.changedSinceLoad) << "the file the save put in place is the one it knows";
    EXPECT_FALSE(p.gameNow.changedSinceLoad);
}

TEST(SaveOntoCurrentFiles, AnUnchangedFileIsSavedAsBeforeAndTheNextSaveStartsFromIt) {
    Window w;
    w.type("tbx_Name", "First");
    ASSERT_TRUE(w.ini.saveDocuments());
    const std::string afterFirst = w.user();
    EXPECT_TRUE(has(afterFirst, "Name=First"));
    // Someone else changes the name the user saved, then the user changes something else: the name
    // was not changed again by the user, so the file's stays without a question.
    w.changeOnDisk("User.ini", "Name=First", "Name=FromTheGame");
    w.type("tbx_FOV", "100");
    ASSERT_TRUE(w.ini.saveDocuments());
    EXPECT_TRUE(has(w.user(), "Name=FromTheGame"));
    EXPECT_TRUE(has(w.user(), "DesiredFOV=100"));
    EXPECT_TRUE(w.s.messages.shown.empty());
}

/// The window with Name and DesiredFOV changed both on disk and by the user.
struct ChangedOnBothSides : Window {
    ChangedOnBothSides() {
        changeOnDisk("User.ini", "Name=Player", "Name=Theirs");
        changeOnDisk("User.ini", "DesiredFOV=90.000000", "DesiredFOV=120.000000");
        changeOnDisk("User.ini", "[Engine.Pawn]", "[Engine.Pawn]\r\nOther=1");
        type("tbx_Name", "Mine");
        type("tbx_FOV", "100");
    }
};

const std::vector<std::string> kForAllButtons = {"Keep Mine for All", "Keep the File's for All", "Choose for Each",
                                                 "Cancel"};
const std::vector<std::string> kEachButtons = {"Keep Mine", "Keep the File's", "Cancel"};

TEST(SaveOntoCurrentFiles, ASettingChangedOnBothSidesAsksAndEachAnswerIsHonoured) {
    struct Case {
        const char* what;
        std::deque<std::string> picks;
        const char* name; // the line saved for Name
        const char* fov;  // the line saved for DesiredFOV
    };
    const Case cases[] = {
        {"keep all mine", {"Keep Mine for All"}, "Name=Mine", "DesiredFOV=100"},
        {"keep all the file's", {"Keep the File's for All"}, "Name=Theirs", "DesiredFOV=120.000000"},
        {"choose: mine, the file's",
         {"Choose for Each", "Keep Mine", "Keep the File's"},
         "Name=Mine",
         "DesiredFOV=120.000000"},
        {"choose: the file's, mine",
         {"Choose for Each", "Keep the File's", "Keep Mine"},
         "Name=Theirs",
         "DesiredFOV=100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChangedOnBothSides w;
        w.s.messages.picks = c.picks;
        ASSERT_TRUE(w.ini.saveDocuments());
        ASSERT_EQ(w.s.messages.shown.size(), c.picks.size());
        const std::string& first = w.s.messages.shown[0].text;
        EXPECT_NE(first.find("Name"), std::string::npos) << first;
        EXPECT_NE(first.find("Theirs"), std::string::npos) << "both values are listed: " << first;
        EXPECT_NE(first.find("120.000000"), std::string::npos) << first;
        EXPECT_EQ(w.s.messages.shown[0].choices, kForAllButtons);
        for (std::size_t i = 1; i < w.s.messages.shown.size(); ++i)
            EXPECT_EQ(w.s.messages.shown[i].choices, kEachButtons);
        EXPECT_TRUE(has(w.user(), c.name)) << w.user().substr(0, 200);
        EXPECT_TRUE(has(w.user(), c.fov));
        EXPECT_TRUE(has(w.user(), "Other=1")) << "the rest of the file's changes stay whatever the answers";
    }
}

TEST(SaveOntoCurrentFiles, CancelOrEscapeAtAnyQuestionWritesNothing) {
    for (const std::deque<std::string>& picks : {std::deque<std::string>{"Cancel"}, std::deque<std::string>{},
                                                 std::deque<std::string>{"Choose for Each", "Keep Mine"}}) {
        ChangedOnBothSides w;
        const std::string before = w.user();
        w.s.messages.picks = picks;
        EXPECT_FALSE(w.ini.saveDocuments());
        EXPECT_EQ(w.user(), before);
        EXPECT_FALSE(std::filesystem::exists(w.dir.path() / "User.ini.bak"));
        EXPECT_EQ(dynamic_cast<tk::TextBox*>(w.ini.form.find("tbx_Name"))->text(), "Mine") << "the edit stays";
    }
}

TEST(SaveOntoCurrentFiles, OneConflictIsOneQuestionAndTheFilesValueCanBeKept) {
    Window w;
    w.changeOnDisk("User.ini", "Name=Player", "Name=Theirs");
    w.type("tbx_Name", "Mine");
    w.s.messages.picks = {"Keep the File's"};
    ASSERT_TRUE(w.ini.saveDocuments());
    ASSERT_EQ(w.s.messages.shown.size(), 1u);
    EXPECT_EQ(w.s.messages.shown[0].choices, kEachButtons);
    EXPECT_TRUE(has(w.user(), "Name=Theirs"));
    EXPECT_EQ(dynamic_cast<tk::TextBox*>(w.ini.form.find("tbx_Name"))->text(), "Theirs");
    EXPECT_EQ(w.s.status.lines, std::vector<std::string>{"Nothing saved: the file's values kept"});
}

// A setting the file had no line for at the load: the game may write its section meanwhile (it does
// so for a weapon once the player changes it in its menus). The edit goes into that line, and a value
// of the game's own there is asked about; without one the line is added to the file as it is now.
TEST(SaveOntoCurrentFiles, ASettingAddedByTheUserIsCarriedOntoTheLineTheGameWroteMeanwhile) {
    for (const char* pick : {"Keep Mine", "Keep the File's"}) {
        SCOPED_TRACE(pick);
        Window w;
        w.changeOnDisk("User.ini", "MouseSensitivity=3.000000\r\n", "");
        w.ini.Load_INI_Form();
        w.type("tbx_Mouse(2)", "5");
        w.changeOnDisk("User.ini", "[Engine.PlayerInput]\r\n",
                       "[Engine.PlayerInput]\r\nMouseSensitivity=4.000000\r\n");
        w.changeOnDisk("User.ini", "Name=Player", "Name=Theirs");
        w.s.messages.picks = {pick};
        ASSERT_TRUE(w.ini.saveDocuments());
        ASSERT_EQ(w.s.messages.shown.size(), 1u);
        EXPECT_NE(w.s.messages.shown[0].text.find("MouseSensitivity in [Engine.PlayerInput] of User.ini"),
                  std::string::npos)
            << w.s.messages.shown[0].text;
        const bool mine = std::string(pick) == "Keep Mine";
        EXPECT_TRUE(has(w.user(), mine ? "MouseSensitivity=5" : "MouseSensitivity=4.000000"));
        EXPECT_EQ(w.user().find("MouseSensitivity="), w.user().rfind("MouseSensitivity=")) << "one line";
        EXPECT_TRUE(has(w.user(), "Name=Theirs"));
        EXPECT_EQ(w.s.status.lines.back(),
                  mine ? "Saved 1 setting in User.ini" : "Nothing saved: the file's values kept");
    }
    Window w;
    w.changeOnDisk("User.ini", "MouseSensitivity=3.000000\r\n", "");
    w.ini.Load_INI_Form();
    w.type("tbx_Mouse(2)", "5");
    w.changeOnDisk("User.ini", "Name=Player", "Name=Theirs");
    ASSERT_TRUE(w.ini.saveDocuments());
    EXPECT_TRUE(w.s.messages.shown.empty());
    EXPECT_TRUE(has(w.user(), "MouseSensitivity=5"));
    EXPECT_TRUE(has(w.user(), "Name=Theirs"));
}

// While the user thinks about the question, the folder is not locked: `brevane-cli set` or a second
// window saves meanwhile, and the answered save is carried onto what that one wrote.
TEST(SaveOntoCurrentFiles, AnotherSaveGoesAheadWhileTheQuestionIsOpen) {
    ChangedOnBothSides w;
    ScriptedServices otherServices;
    brevane::INI other{otherServices.services(), BREVANE_BIN_DIR "/"};
    other.keepYoursWithoutAsking = true;
    other.Form_Load(pathsFor(w.dir.folder()));
    bool otherSaved = false;
    w.s.messages.whileOpen = [&](const ScriptedMessages::Shown&) {
        if (w.s.messages.shown.size() != 1) return;
        typeInto(other, "tbx_FOV", "130");
        otherSaved = other.saveDocuments();
    };
    w.s.messages.picks = {"Keep Mine for All", "Keep the File's"};
    ASSERT_TRUE(w.ini.saveDocuments());
    EXPECT_TRUE(otherSaved) << "the other save did not wait for the question";
    ASSERT_EQ(w.s.messages.shown.size(), 2u) << "DesiredFOV changed on disk again: asked anew";
    const std::string& again = w.s.messages.shown[1].text;
    EXPECT_NE(again.find("DesiredFOV"), std::string::npos) << again;
    EXPECT_NE(again.find("130"), std::string::npos) << again;
    EXPECT_EQ(again.find("Name in"), std::string::npos) << "Name was answered and did not change: " << again;
    EXPECT_TRUE(has(w.user(), "Name=Mine"));
    EXPECT_TRUE(has(w.user(), "DesiredFOV=130")) << "the other save's change stays";
}

TEST(SaveOntoCurrentFiles, TheCommandLineKeepsTheUsersValueAndSaysSo) {
    Window w;
    w.ini.keepYoursWithoutAsking = true;
    w.changeOnDisk("User.ini", "Name=Player", "Name=Theirs");
    w.type("tbx_Name", "Mine");
    ASSERT_TRUE(w.ini.saveDocuments());
    EXPECT_TRUE(w.s.messages.shown.empty());
    EXPECT_TRUE(has(w.user(), "Name=Mine"));
    ASSERT_EQ(w.ini.saveNotes.size(), 1u);
    EXPECT_NE(w.ini.saveNotes[0].find("Theirs"), std::string::npos) << w.ini.saveNotes[0];
}

TEST(SaveOntoCurrentFiles, ReviewChangesComparesWithTheFilesAsTheyAreNow) {
    Window w;
    w.changeOnDisk("User.ini", "DesiredFOV=90.000000", "DesiredFOV=105.000000");
    w.type("tbx_Name", "Big Bad");
    const brevane::INI::PendingChanges pending = w.ini.pendingChanges();
    ASSERT_TRUE(pending.ok) << pending.error;
    EXPECT_NE(pending.diff.find("-Name=Player\r\n+Name=Big Bad\r\n"), std::string::npos) << pending.diff;
    EXPECT_EQ(pending.diff.find("DesiredFOV"), std::string::npos)
        << "the outside change is not undone: " << pending.diff;
    EXPECT_TRUE(has(pending.userBytes, "DesiredFOV=105.000000"));
}

TEST(SaveOntoCurrentFiles, TheUntouchedAliasPagesShowTheFilesAliasesNow) {
    Window w;
    w.changeOnDisk("User.ini", "[Engine.TextToSpeechAlias]",
                   "[Engine.TextToSpeechAlias]\r\nAliases=(MatchWords=(\"wp\"),ReplaceWord=\"well played\")");
    w.type("tbx_Name", "Big Bad");
    ASSERT_TRUE(w.ini.saveDocuments());
    EXPECT_NE(w.user().find("well played"), std::string::npos) << "an alias the game added is kept";
}

} // namespace

namespace {

struct RecordedStatus : tk::StatusService {
    std::vector<std::string> lines;
    void showStatus(const std::string& text) override { lines.push_back(text); }
};

TEST(FilesChangedOnDisk, WithoutEditsTheWindowLoadsThemQuietlyAndWithEditsKeepsThem) {
    Window w;
    RecordedStatus status;
    w.ini.services.status = &status;
    w.ini.filesChangedOnDisk();
    EXPECT_TRUE(status.lines.empty()) << "the files are as loaded: nothing to say";

    w.changeOnDisk("User.ini", "DesiredFOV=90.000000", "DesiredFOV=105.000000");
    w.ini.filesChangedOnDisk();
    ASSERT_EQ(status.lines.size(), 1u);
    EXPECT_EQ(status.lines[0], "User.ini changed on disk and was loaded again");
    EXPECT_EQ(dynamic_cast<tk::TextBox*>(w.ini.form.find("tbx_FOV"))->text().substr(0, 3), "105");
    EXPECT_TRUE(w.s.messages.shown.empty());

    w.type("tbx_Name", "Mine");
    w.changeOnDisk("User.ini", "DesiredFOV=105.000000", "DesiredFOV=110.000000");
    w.ini.filesChangedOnDisk();
    ASSERT_EQ(status.lines.size(), 2u);
    EXPECT_EQ(status.lines[1], "User.ini changed on disk; your changes will be saved onto it");
    EXPECT_EQ(dynamic_cast<tk::TextBox*>(w.ini.form.find("tbx_Name"))->text(), "Mine") << "the edit stays";
    ASSERT_TRUE(w.ini.saveDocuments());
    EXPECT_TRUE(has(w.user(), "DesiredFOV=110.000000"));
    EXPECT_TRUE(has(w.user(), "Name=Mine"));
}

TEST(FilesChangedOnDisk, ARawPagesEditsAreNotReplacedByTheFilesLoadedAgain) {
    Window w;
    const std::string typed = w.ini.RTB_User[1].text() + "\r\n; mine";
    w.ini.RTB_User[1].userTypes(typed);
    w.changeOnDisk("User.ini", "DesiredFOV=90.000000", "DesiredFOV=105.000000");
    w.ini.filesChangedOnDisk();
    EXPECT_EQ(w.ini.RTB_User[1].text(), typed);
    EXPECT_TRUE(w.ini.hasUnsavedEdits());
}

} // namespace

#ifndef _WIN32
#include <unistd.h>

namespace {

TEST(LinksAtLoad, AnotherUsersLinkIsNotReadAndOnesOwnIs) {
    TempDir dir;
    std::filesystem::copy_file(assetsDir() / "Default/User.ini", dir.path() / "real-user.ini");
    std::filesystem::copy_file(assetsDir() / "Default/UT2004.ini", dir.path() / "UT2004.ini");
    std::filesystem::create_symlink(dir.path() / "real-user.ini", dir.path() / "User.ini");
    {
        ScriptedServices s;
        brevane::INI ini(s.services(), BREVANE_BIN_DIR "/");
        ini.Form_Load(pathsFor(dir.folder()));
        EXPECT_TRUE(ini.state.documentsLoaded) << "one's own link is followed";
    }
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user takes root";
    ASSERT_EQ(::lchown((dir.path() / "User.ini").c_str(), 12345, 12345), 0);
    ScriptedServices s;
    brevane::INI ini(s.services(), BREVANE_BIN_DIR "/");
    ini.Form_Load(pathsFor(dir.folder()));
    EXPECT_FALSE(ini.state.documentsLoaded);
    ASSERT_EQ(s.messages.shown.size(), 1u);
    EXPECT_NE(s.messages.shown[0].text.find("owned by another user"), std::string::npos);
    EXPECT_FALSE(ini.saveDocuments());
}

} // namespace
#endif
