// Unsaved edits are never dropped without a word: close, Exit, New, Open and Play ask first, Cancel
// keeps everything, nothing is asked without edits, and a save says in the status bar what it wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/ini.h"
#include "app/save_summary.h"
#include "support/scripted_services.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

/// The window over a copy of the default files, with the game's program where Play finds it.
struct Window {
    TempDir dir;
    ScriptedServices s;
    // Declared after `dir`, because its value uses `dir.folder()`. `PATH` then points at the `bin`
    // folder where the constructor writes `wine`.
    ScopedVariable path{"PATH", dir.folder() + "bin"};
    std::unique_ptr<brevane::INI> ini;
    // Counts calls to `requestClose`, that is, how often the window asked to be closed.
    int closes = 0;

    std::string system() const { return dir.folder() + "System/"; }

    Window() {
        fs::create_directories(system());
        fs::copy_file(assetsDir() / "Default/User.ini", system() + "User.ini");
        fs::copy_file(assetsDir() / "Default/UT2004.ini", system() + "UT2004.ini");
        writeBytes(system() + "UT2004.exe", "MZ");
        writeBytes(dir.folder() + "bin/wine", "#!/bin/sh\n");
        fs::permissions(dir.folder() + "bin/wine", fs::perms::owner_all);
        // The window is built only after the files and the game program exist, so `Form_Load`
        // finds them.
        ini = std::make_unique<brevane::INI>(s.services(), BREVANE_BIN_DIR "/");
        ini->requestClose = [this] { ++closes; };
        ini->Form_Load(pathsFor(system()));
        // Start-up messages are cleared, so each test counts only the questions its own steps
        // cause.
        s.messages.shown.clear();
    }
    tk::TextBox& fov() { return ini->pages.playerProfile.tbx_FOV; }
    // Types into the FOV box while it has focus, then moves focus away, as a user would before
    // choosing a step.
    void editFov() {
        ini->form.setFocus(&fov());
        fov().userTypes("100");
        ini->form.setFocus(&ini->pb_Player);
    }
};

// A step that would drop edits: its label, the action, and the buttons its question must offer.
struct DroppingStep {
    const char* name;
    std::function<void(brevane::INI&)> run;
    tk::MessageButtons buttons;
};

// Play asks Yes/No/Cancel; every other step asks Save/Discard/Cancel.
const DroppingStep kDroppingSteps[] = {
    {"close button", [](brevane::INI& w) { w.Form_QueryUnload(); }, tk::MessageButtons::SaveDiscardCancel},
    {"File > Exit", [](brevane::INI& w) { w.mnuFileExit_Click(); }, tk::MessageButtons::SaveDiscardCancel},
    {"File > New", [](brevane::INI& w) { w.mnuFileNew_Click(); }, tk::MessageButtons::SaveDiscardCancel},
    {"File > Open", [](brevane::INI& w) { w.mnuFileOpen_Click(); }, tk::MessageButtons::SaveDiscardCancel},
    {"Play > Play UT2004", [](brevane::INI& w) { w.mnuPlayUT2k4_Click(); }, tk::MessageButtons::YesNoCancel},
};

TEST(UnsavedEdits, EveryStepThatWouldDropThemAsksAndCancelKeepsEverything) {
    for (const DroppingStep& step : kDroppingSteps) {
        SCOPED_TRACE(step.name);
        Window w;
        const std::string user = readBytes(w.system() + "User.ini");
        w.editFov();
        ASSERT_TRUE(w.ini->hasUnsavedEdits());
        // The scripted answer to the one question that is expected.
        w.s.messages.answers = {tk::MessageAnswer::Cancel};
        step.run(*w.ini);
        ASSERT_EQ(w.s.messages.shown.size(), 1u);
        EXPECT_EQ(w.s.messages.shown[0].buttons, step.buttons);
        EXPECT_EQ(w.fov().text(), "100");
        EXPECT_TRUE(w.ini->hasUnsavedEdits());
        EXPECT_EQ(w.closes, 0);
        EXPECT_TRUE(w.s.launcher.started.empty());
        // File > Open must ask before it opens its dialog, so a Cancel leaves the dialog unasked.
        EXPECT_TRUE(w.s.files.asked.empty()) << "File > Open asks before its dialog";
        EXPECT_EQ(readBytes(w.system() + "User.ini"), user);
    }
}

TEST(UnsavedEdits, WithoutEditsNothingIsAsked) {
    for (const DroppingStep& step : kDroppingSteps) {
        SCOPED_TRACE(step.name);
        Window w;
        // Focus moves and a box retyped to what it showed are no edits.
        w.ini->form.setFocus(&w.fov());
        // Retyping the text the box already shows must not count as an edit.
        w.fov().userTypes(w.fov().text());
        w.ini->form.setFocus(&w.ini->pb_Player);
        EXPECT_FALSE(w.ini->hasUnsavedEdits());
        step.run(*w.ini);
        // Google Test builds the streamed text only when the check fails, so `shown[0]` is read
        // only when a message exists.
        EXPECT_TRUE(w.s.messages.shown.empty()) << w.s.messages.shown[0].text;
    }
}

TEST(UnsavedEdits, EachKindOfEditCounts) {
    const std::pair<const char*, std::function<void(brevane::INI&)>> edits[] = {
        {"a check box",
         [](brevane::INI& w) { w.pages.switches.c_Hud[8].setValue(1 - w.pages.switches.c_Hud[8].value()); }},
        {"an alias list", [](brevane::INI& w) { w.RTB_Aliases.userTypes(w.RTB_Aliases.text() + "\r\nx"); }},
        {"a raw page", [](brevane::INI& w) { w.RTB_User[1].userTypes(w.RTB_User[1].text()); }},
        {"a captured key",
         [](brevane::INI& w) {
             // The bind box needs focus before the key release is captured into it.
             w.form.setFocus(&w.pages.bindKeys.tbx_Bind[16]);
             w.pages.bindKeys.tbx_Bind_KeyUp(16, 'K');
         }},
        {"File > New", [](brevane::INI& w) { w.mnuFileNew_Click(); }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        Window w;
        edit(*w.ini);
        EXPECT_TRUE(w.ini->hasUnsavedEdits());
    }
}

// Discard lets File > New go on to the defaults. Save on Exit writes the file, reports the result
// in the status bar and closes once.
TEST(UnsavedEdits, DiscardGoesOnAndSaveSavesFirstThenSaysWhatItWrote) {
    Window w;
    w.editFov();
    w.s.messages.answers = {tk::MessageAnswer::Discard};
    w.ini->mnuFileNew_Click();
    EXPECT_TRUE(w.ini->state.DefaultsLoaded);

    Window saving;
    saving.editFov();
    saving.s.messages.answers = {tk::MessageAnswer::Save};
    saving.ini->mnuFileExit_Click();
    EXPECT_EQ(saving.closes, 1);
    EXPECT_NE(readBytes(saving.system() + "User.ini").find("DesiredFOV=100\r\n"), std::string::npos);
    // One setting, the FOV, was written, and only to `User.ini`.
    EXPECT_EQ(saving.s.status.lines, std::vector<std::string>{"Saved 1 setting in User.ini"});
    EXPECT_FALSE(saving.ini->hasUnsavedEdits());
    // The close that Exit asked for is not asked about a second time.
    EXPECT_TRUE(saving.ini->Form_QueryUnload());
    EXPECT_EQ(saving.s.messages.shown.size(), 1u);
}

// Both Yes and No close the window and start the game; only Yes writes `User.ini`.
TEST(UnsavedEdits, PlayYesSavesThenStartsAndNoStartsWithoutSaving) {
    for (const tk::MessageAnswer answer : {tk::MessageAnswer::Yes, tk::MessageAnswer::No}) {
        Window w;
        const std::string user = readBytes(w.system() + "User.ini");
        w.editFov();
        w.s.messages.answers = {answer};
        w.ini->mnuPlayUT2k4_Click();
        ASSERT_EQ(w.s.messages.shown.size(), 1u);
        EXPECT_EQ(w.s.messages.shown[0].text, "Closing Brevane....\r\n\r\nDo You Want To Save?");
        EXPECT_EQ(w.closes, 1);
        EXPECT_EQ(w.s.launcher.started.size(), 1u);
        // The file stays unchanged exactly when the answer was No.
        EXPECT_EQ(readBytes(w.system() + "User.ini") == user, answer == tk::MessageAnswer::No);
    }
}

// A raw page is saved by its own S A V E button, under a name the user picks. The question before
// closing names the page, and Save saves it that same way (after the settings, when there are any);
// a cancelled Save As keeps the window open with the page's edits.
TEST(UnsavedEdits, AnEditedRawPageIsNamedInTheQuestionAndSaveSavesItAsItsOwnButtonDoes) {
    // Runs once with the raw page edited alone and once with a setting edited as well, since the
    // question's wording differs.
    for (const bool settingsToo : {false, true}) {
        SCOPED_TRACE(settingsToo ? "a setting and the page" : "the page alone");
        Window w;
        if (settingsToo) w.editFov();
        w.ini->RTB_User[0].userTypes(w.ini->RTB_User[0].text() + "\r\n; mine");
        const std::string copy = w.dir.folder() + "copy.ini";
        // The first Save As returns an empty path, which stands for Cancel; the second returns
        // `copy.ini`.
        w.s.files.answers = {"", copy}; // the first Save As is cancelled
        // One Save answer for each of the two Exit clicks below.
        w.s.messages.answers = {tk::MessageAnswer::Save, tk::MessageAnswer::Save};

        w.ini->mnuFileExit_Click();
        ASSERT_EQ(w.s.messages.shown.size(), 1u);
        EXPECT_EQ(w.s.messages.shown[0].text,
                  settingsToo
                      ? "Your changes are not saved yet, and neither are those to the User.INI page.\r\n\r\n"
                        "Save them to User.ini and UT2004.ini, and the page's text under a name you choose, "
                        "as its S A V E button does?"
                      : "Your changes to the User.INI page are not saved yet.\r\n\r\nSave the page's text "
                        "under a name you choose, as its S A V E button does?");
        EXPECT_EQ(w.closes, 0) << "the Save As was cancelled";
        EXPECT_TRUE(w.ini->hasUnsavedEdits());

        // The second Exit is answered with Save and the `copy.ini` path, so it writes the page and
        // closes.
        w.ini->mnuFileExit_Click();
        EXPECT_EQ(w.closes, 1);
        // The copy holds the page's text ending in a CR LF.
        EXPECT_EQ(readBytes(copy), w.ini->RTB_User[0].text() + "\r\n");
        // The settings file gains the FOV only in the pass that edited it.
        EXPECT_EQ(readBytes(w.system() + "User.ini").find("DesiredFOV=100\r\n") != std::string::npos, settingsToo);
        EXPECT_FALSE(w.ini->hasUnsavedEdits());
    }
}

// With only a raw page edited, File > Save reports that nothing was saved, points at the page's
// own button, and leaves the edits unsaved.
TEST(SaveStatus, FileSaveNeverCallsARawPagesEditsSavedNorSaysNothingToSaveAboutThem) {
    Window w;
    w.ini->RTB_User[1].userTypes(w.ini->RTB_User[1].text() + "\r\n; mine");
    w.ini->frmFileSave_Click();
    EXPECT_EQ(w.s.status.lines, std::vector<std::string>{
                                    "Nothing saved. The edits of the UT2004.INI page are saved by its own S A V E "
                                    "button"});
    EXPECT_TRUE(w.ini->hasUnsavedEdits());
    // The status joins the count summary, the settings not saved and the pages whose edits their
    // own buttons save.
    EXPECT_EQ(
        brevane::saveStatus({1, 0, false, {"MouseSensitivity of User.ini"}, {"the User.INI page"}}),
        "Saved 1 setting in User.ini. Not saved: MouseSensitivity of User.ini. The edits of the User.INI page "
        "are saved by its own S A V E button");
}

TEST(MessageButtons, EnterGivesTheSafeAnswer) {
    // The start-up message that no game was found goes on with the sandbox: Browse... is no default.
    EXPECT_EQ(tk::defaultAnswer(tk::MessageButtons::OkBrowse), tk::MessageAnswer::Ok);
    // Enter on the unsaved-edits question saves.
    EXPECT_EQ(tk::defaultAnswer(tk::MessageButtons::SaveDiscardCancel), tk::MessageAnswer::Save);
    EXPECT_EQ(tk::defaultAnswer(tk::MessageButtons::Ok), tk::MessageAnswer::Ok);
}

// A first save with no edits reports "Nothing to save". The later one counts FOV plus two bind
// lines in `User.ini` and gamma in `UT2004.ini`, after the line telling that K was moved.
TEST(SaveStatus, TheLineCountsTheSettingsWrittenIntoEachFile) {
    Window w;
    w.ini->frmFileSave_Click();
    w.editFov();
    w.ini->form.setFocus(&w.ini->pages.bindKeys.tbx_Bind[16]); // Jump
    // K is taken from Ass Smack and the key Jump had is unbound: two lines written.
    w.ini->pages.bindKeys.tbx_Bind_KeyUp(16, 'K');
    w.ini->pages.shared.video.box(0).userTypes("0.9"); // gamma
    w.ini->frmFileSave_Click();
    EXPECT_EQ(w.s.status.lines,
              (std::vector<std::string>{"Nothing to save", "K was bound to Ass Smack; it now does Jump",
                                        "Saved 3 settings in User.ini, 1 in UT2004.ini"}));
}

// The count takes the singular for 1, and a file with 0 settings is left out of the line.
TEST(SaveStatus, Wording) {
    EXPECT_EQ(brevane::savedSummary(0, 0), "Nothing to save");
    EXPECT_EQ(brevane::savedSummary(2, 1), "Saved 2 settings in User.ini, 1 in UT2004.ini");
    EXPECT_EQ(brevane::savedSummary(1, 0), "Saved 1 setting in User.ini");
    EXPECT_EQ(brevane::savedSummary(0, 3), "Saved 3 settings in UT2004.ini");
}

} // namespace
