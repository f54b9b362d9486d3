// The save as the window runs it: the key lookups the pages store through, the alias boxes
// written back in place of the lines they came from, and Play UT2004 after a save that failed.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ini.h"
#include "app/key_lookups.h"
#include "support/scripted_services.h"
#include "support/test_support.h"
#include "toolkit/text_box.h"

namespace {

using namespace testing_support;

// Keeps a temporary folder holding both files and a window model that has loaded them. Members are
// built in declaration order, so `dir` and `s` exist before `ini`'s initializer calls
// `s.services()`.
struct Loaded {
    TempDir dir;
    ScriptedServices s;
    brevane::INI ini{s.services(), "/nonexistent/"};
    Loaded(const std::string& user, const std::string& game) {
        writeBytes(dir.path() / "User.ini", user);
        writeBytes(dir.path() / "UT2004.ini", game);
        // Both folders point at the temporary folder before the load, so `Load_INI_Form` reads the
        // two files just written.
        ini.state.SystemFolder = ini.state.InstalledSystemFolder = dir.folder();
        ini.Load_INI_Form();
    }
    // Reads the bytes now on disk, so a test can compare what a save wrote against the text it
    // started from.
    std::string user() const { return readBytes(dir.path() / "User.ini"); }
    std::string game() const { return readBytes(dir.path() / "UT2004.ini"); }
};

// The user lines are indexed 0 `Name=Zero`, 1 `[Engine.Engine]`, 2 `bPlayershadows=True`, 3
// `[XGame.XPlayer]`, 4 `Name=Later`. Every lookup compares keys and section headers letter for
// letter.
TEST(KeyLookups, CompareExactlyAndTellNotFoundFromLineZero) {
    Loaded w(crlf({"Name=Zero", "[Engine.Engine]", "bPlayershadows=True", "[XGame.XPlayer]", "Name=Later"}),
             crlf({"[Engine.Engine]", "RenderDevice=D3DDrv.D3DRenderDevice"}));
    const auto& state = w.ini.state;
    using brevane::FindUserKey, brevane::FindUserKeyInSection, brevane::FindGameKey, brevane::FindGameKeyInSection;
    EXPECT_EQ(FindUserKey(state, "Name"), 0u);
    EXPECT_EQ(FindUserKey(state, "bPlayerShadows"), std::nullopt) << "letter case matters when storing";
    EXPECT_EQ(FindUserKeyInSection(state, "Name", "[XGame.XPlayer]"), 4u);
    EXPECT_EQ(FindUserKeyInSection(state, "Name", "[xgame.xplayer]"), std::nullopt);
    EXPECT_EQ(FindUserKeyInSection(state, "[Engine.Engine]", "[Engine.Engine]"), 1u) << "the header line counts";
    EXPECT_EQ(FindGameKey(state, "RenderDevice"), 1u);
    // The key exists in the file, but a section that is missing still yields no line.
    EXPECT_EQ(FindGameKeyInSection(state, "RenderDevice", "[Missing]"), std::nullopt);
}

// A store whose lookup found nothing must return false and leave both documents as loaded. The
// second save is then compared byte for byte with the first.
TEST(SaveSequence, AValueForAMissingKeyChangesNoByte) {
    const std::string user =
        crlf({"Name=Zero", "[Engine.Engine]", "Aliases=(MatchWords=(\"a\"),ReplaceWord=\"b\")"});
    const std::string game = crlf({"Port=7777", "[URL]"});
    Loaded w(user, game);
    // The first save of untouched files gives the baseline that the later save is checked against.
    ASSERT_TRUE(w.ini.saveDocuments());
    const std::string firstUser = w.user(), firstGame = w.game();
    EXPECT_EQ(firstUser, user) << "the final line break ends the last line and adds none";
    // `FindUserKey` gives `std::nullopt` for `Missing`, and `storeValue` refuses that empty index.
    EXPECT_FALSE(brevane::storeValue(w.ini.state.userIni, brevane::FindUserKey(w.ini.state, "Missing"), "X"));
    // The file holds `Port`, so the lower-case `port` is not found and nothing is stored.
    EXPECT_FALSE(brevane::storeValue(w.ini.state.gameIni, brevane::FindGameKey(w.ini.state, "port"), "X"));
    ASSERT_TRUE(w.ini.saveDocuments());
    EXPECT_EQ(w.user(), firstUser);
    EXPECT_EQ(w.game(), firstGame);
}

// Option 2 stands for a device that has no line in `[Engine.Engine]`. The save reports it in one
// message and still writes the other edits.
TEST(SaveSequence, ARenderDeviceWithoutALineIsToldAndTheRestIsSaved) {
    const std::string game =
        crlf({"[Engine.Engine]", "RenderDevice=D3DDrv.D3DRenderDevice", ";RenderDevice=Engine.NullRenderDevice",
              "[WinDrv.WindowsClient]", "Gamma=0.8"});
    Loaded w(crlf({"[DefaultPlayer]", "Name=Zero"}), game);
    // Selects the third render option, which the message below names as
    // `PixoDrv.PixoRenderDevice`.
    w.ini.pages.resolutionRender.RenOption[2].setValue(true);
    // The reference `dynamic_cast` throws `std::bad_cast` if the control found under that name is
    // not a text box.
    dynamic_cast<tk::TextBox&>(*w.ini.form.find("tbx_Name")).userTypes("Sniper");
    ASSERT_TRUE(w.ini.saveDocuments());
    ASSERT_EQ(w.s.messages.shown.size(), 1u);
    EXPECT_NE(w.s.messages.shown[0].text.find("no RenderDevice line for PixoDrv.PixoRenderDevice"),
              std::string::npos);
    // `rfind(x, 0) == 0` holds only when the file still begins with the original text, so none of
    // its lines changed.
    EXPECT_EQ(w.game().rfind(game, 0), 0u) << w.game();
    EXPECT_EQ(w.user().rfind(crlf({"[DefaultPlayer]", "Name=Sniper"}), 0), 0u) << w.user();
}

// A pasted CR LF must not split the stored value into a second key line.
TEST(SaveSequence, ANamePastedWithALineBreakAddsNoLineToTheFile) {
    Loaded w(crlf({"[DefaultPlayer]", "Name=Player", "Team=255"}), crlf({"[URL]"}));
    tk::TextBox& name = w.ini.pages.playerProfile.tbx_Name;
    // Focus is on the box while typing and moves away before the save, as when a user clicks
    // elsewhere.
    w.ini.form.setFocus(&name);
    name.userTypes("Bob\r\nInjected=1");
    w.ini.form.setFocus(&w.ini.pb_Player);
    ASSERT_TRUE(w.ini.saveDocuments());
    // The line break is dropped, so the joined text sits on the `Name` line and `Team` follows
    // directly.
    EXPECT_NE(w.user().find("\r\nName=BobInjected=1\r\nTeam="), std::string::npos) << w.user();
    EXPECT_EQ(w.user().find("\r\nInjected=1"), std::string::npos) << w.user();
}

// The two alias lines of `[Engine.PlayerInput]` come back together where the first one stood, so
// `Name=x` moves after them.
TEST(SaveSequence, TheAliasBoxesReplaceTheirLinesAtTheFirstOne) {
    Loaded w(crlf({"[XGame.XPlayer]", "Aliases[0]=(Command=\"say hi\",Alias=Hi)", "Aliases[1]=(Command=,Alias=)",
                   "Aliases[2]=(Command=\"suicide\",Alias=Die)", "[Engine.PlayerInput]",
                   "aliases=(MatchWords=(\"gg\"),ReplaceWord=\"good game\")", "Name=x",
                   "Aliases=(MatchWords=(\"brb\"),ReplaceWord=\"be right back\")"}),
             crlf({"[URL]"}));
    // Clicks the alias check box before saving; the text expected below is what the save writes
    // after that click.
    w.ini.aliasPages.cb_Aliases.userClicks();
    ASSERT_TRUE(w.ini.saveDocuments());
    // The lower-case "aliases" line is shown in the box, and the box stands at the first alias line
    // of any letter case: each line once, so a later save does not add another copy.
    EXPECT_EQ(w.user(), crlf({"[XGame.XPlayer]", "Aliases[0]=(Command=\"say hi\",Alias=Hi)",
                              "Aliases[2]=(Command=\"suicide\",Alias=Die)", "Aliases[2]=(Command=,Alias=)",
                              "[Engine.PlayerInput]", "aliases=(MatchWords=(\"gg\"),ReplaceWord=\"good game\")",
                              "Aliases=(MatchWords=(\"brb\"),ReplaceWord=\"be right back\")", "Name=x"}));
}

// `UT2004.ini` is made into a folder so that the save answered with Yes fails. The window must
// then stay open, the game must not start, and the typed alias must remain.
TEST(SaveSequence, PlayUT2004KeepsTheWindowAndTheEditsWhenTheSaveFails) {
    Loaded w(crlf({"[XGame.XPlayer]", "Aliases=(MatchWords=(\"a\"),ReplaceWord=\"b\")"}), crlf({"[URL]"}));
    bool closed = false;
    // Records whether the window asks to be closed, which a successful Play would do.
    w.ini.requestClose = [&closed] { closed = true; };
    // A game to start: UT2004.exe, and on Linux a `wine` on the PATH to start it with.
    TempDir game;
    w.ini.installation.GamePath = game.folder() + "UT2004.exe";
    writeBytes(game.path() / "UT2004.exe", "MZ");
    writeBytes(game.path() / "bin/wine", "#!/bin/sh\n");
    // `owner_all` gives the owner read, write and execute rights, so the script can be run.
    std::filesystem::permissions(game.path() / "bin/wine", std::filesystem::perms::owner_all);
    ScopedVariable path("PATH", game.folder() + "bin");
    // The file is removed first because `create_directory` does not replace an existing file.
    std::filesystem::remove(w.dir.path() / "UT2004.ini");
    std::filesystem::create_directory(w.dir.path() / "UT2004.ini"); // cannot be replaced, not even by root
    // This is the unsaved edit that the failed save must not lose.
    w.ini.RTB_TextToSpeechAlias.userTypes("Aliases=(MatchWords=(\"gg\"),ReplaceWord=\"good game\")");
    w.s.messages.shown.clear(); // the load's: this User.ini holds no setting a page shows
    // Answers the question before Play with Yes, so Play saves first.
    w.s.messages.answers = {tk::MessageAnswer::Yes};
    w.ini.mnuPlayUT2k4_Click();
    // Exactly two messages appear: the question, then the report of the failed write.
    ASSERT_EQ(w.s.messages.shown.size(), 2u);
    // The failure report names the full path of the file that could not be written.
    EXPECT_NE(w.s.messages.shown[1].text.find(w.dir.folder() + "UT2004.ini"), std::string::npos);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(w.s.launcher.started.empty());
    // The alias box still holds the typed text after the failure.
    EXPECT_EQ(w.ini.RTB_TextToSpeechAlias.text(), "Aliases=(MatchWords=(\"gg\"),ReplaceWord=\"good game\")");
}

} // namespace
