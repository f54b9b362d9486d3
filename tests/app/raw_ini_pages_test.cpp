// The raw-text pages: case-insensitive search from the start, jumping to a listed header, the
// "String not found." path, and the saved copy.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/raw_ini_pages.h"
#include "documents/raw_pages.h"
#include "documents/save_history.h"
#include "support/scripted_services.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;

// Each test builds its own fixture. Page 0 is the User.ini page and page 1 is the UT2004.ini page.
// Members are initialised in the order they are declared, so `pages` is built only after the text
// boxes, state and services it is given.
struct RawPagesFixture {
    tk::Form form;
    tk::ControlArray<tk::RichTextBox> RTB_User{form, "RTB_User"};
    brevane::AppState state;
    RecordingMessages messages;
    RecordingFiles files;
    // Only the message and file services are supplied; the other three slots are null, so no
    // action tested here may need them.
    tk::Services services{&messages, &files, nullptr, nullptr, nullptr};
    brevane::RawIniPages pages{form, RTB_User, state, services};
    // `other` holds the focus before each action, so a search that succeeds can be told apart by
    // the focus moving to the page's box.
    tk::Control other{form, "other", true};

    RawPagesFixture(const std::string& userText, const std::string& gameText) {
        RTB_User.add(0).setText(userText);
        RTB_User.add(1).setText(gameText);
        form.setFocus(&other);
    }
};

// Scans the first 66 headers of the page's list and returns the index whose text matches exactly,
// else -1. For example, "[URL]" on page 1 gives 0.
int sectionIndex(int page, const std::string& header) {
    const auto& list = page == 0 ? brevane::kUserIniSections : brevane::kGameIniSections;
    for (int i = 0; i < 66; ++i)
        if (header == list[i]) return i;
    return -1;
}

// "bQuietMenu" occurs twice with different case, so a search that ignores case must still stop at
// the first one. "[Engine.HUD]" is left out, so picking it is not found.
const std::string kUserText = crlf({"[Engine.Input]", "Aliases[0]=(Command=\"X\")", "[XInterface.GUIController]",
                                    "bQuietMenu=False", "[Engine.PlayerInput]", "BQUIETMENU=True"});
// One header has ESC bytes where the list has them; the last header has blanks where the list's
// entry has ESC, so picking that entry finds nothing.
const std::string kGameText = crlf({"[URL]", "Port=7777", "[Default\033DM MaplistRecord]", "Maps=DM-Rankin",
                                    "[1 on 1 Deathmatch MaplistRecord]"});

TEST(RawIniPages, SectionListsAreFixedAndCarryTheEscapeCharacter) {
    EXPECT_STREQ(brevane::kUserIniSections.front(), "[DefaultPlayer]");
    EXPECT_STREQ(brevane::kUserIniSections.back(), "[XGame.xPawn]");
    EXPECT_STREQ(brevane::kGameIniSections.front(), "[URL]");
    EXPECT_STREQ(brevane::kGameIniSections.back(), "[Onslaught.ONSOnslaughtGame]");
    // The literal is split because a hex escape takes every hex digit after it: "\x1b1" or "\x1bD"
    // would be read as one larger escape.
    EXPECT_EQ(std::string(brevane::kGameIniSections[36]), "[1\x1bon\x1b"
                                                          "1\x1bTeam\x1b"
                                                          "Deathmatch MaplistRecord]");
    RawPagesFixture f("", "");
    // The combo box of page 0 is filled from all 66 user headers.
    EXPECT_EQ(f.pages.cbx_Search_UserINI[0].list().size(), 66u);
    EXPECT_EQ(f.pages.cbx_Search_UserINI[1].list()[34], "[Default\x1b"
                                                        "DM MaplistRecord]");
    EXPECT_EQ(f.pages.cbx_Search_UserINI[0].text(), "");
    EXPECT_EQ(f.pages.tbxSearch[1].text(), "");
    EXPECT_EQ(f.pages.Label15[1].caption(), "UT2004.ini");
    EXPECT_EQ(f.pages.cb_SaveUserText[0].caption(), "S A V E");
}

TEST(RawIniPages, SearchSelectsTheFirstOccurrenceIgnoringCaseOrSaysNotFound) {
    enum Source { Button, EnterKey, Pick };
    struct Case {
        const char* name;
        int page;
        Source source;
        std::string what; // search text, or the header to pick
        long start;       // -1: not found; found text is selected over its whole length
    };
    // Byte offset of the first "bQuietMenu". The later "BQUIETMENU" differs in case, so the
    // case-sensitive `find` cannot land on it.
    const long quietMenu = static_cast<long>(kUserText.find("bQuietMenu"));
    const Case cases[] = {
        {"lower case finds the first bQuietMenu", 0, Button, "bquietmenu", quietMenu},
        {"again: still the first one", 0, EnterKey, "BQuietMenu", quietMenu},
        {"picking a listed header", 0, Pick, "[Engine.Input]", 0},
        {"picking a header the file lacks", 0, Pick, "[Engine.HUD]", -1},
        {"text not there", 0, Button, "nothing like it", -1},
        {"empty text in a non-empty page: caret at the start", 0, Button, "", 0},
        {"header with ESC where the text has it", 1, Pick,
         "[Default\x1b"
         "DM MaplistRecord]",
         static_cast<long>(kGameText.find("[Default"))},
        {"header with ESC where the text has blanks", 1, Pick,
         "[1\x1bon\x1b"
         "1\x1b"
         "Deathmatch MaplistRecord]",
         -1},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case means no selection, message or emptied text carries over from
        // the case before.
        RawPagesFixture f(kUserText, kGameText);
        if (c.source == Pick) {
            int index = sectionIndex(c.page, c.what);
            ASSERT_GE(index, 0) << c.name;
            // Picking a header by its index is what starts the search; no button is involved.
            f.pages.cbx_Search_UserINI[c.page].userPicks(index);
        } else {
            f.pages.tbxSearch[c.page].userTypes(c.what);
            if (c.source == Button)
                f.pages.cbSearch[c.page].userClicks();
            else
                f.pages.tbxSearch[c.page].fireKeyPress(13);
        }
        tk::RichTextBox& box = f.RTB_User[c.page];
        if (c.start >= 0) {
            EXPECT_TRUE(f.messages.shown.empty()) << c.name;
            EXPECT_EQ(f.form.focused(), &box) << c.name;
            EXPECT_EQ(box.selStart(), c.start) << c.name;
            // A found string is selected over its full length. Empty search text gives a caret
            // with length 0 at offset 0.
            EXPECT_EQ(box.selLength(), static_cast<long>(c.what.size())) << c.name;
        } else {
            ASSERT_EQ(f.messages.shown.size(), 1u) << c.name;
            EXPECT_EQ(f.messages.shown[0].text, "String not found.") << c.name;
            EXPECT_EQ(f.messages.shown[0].buttons, tk::MessageButtons::Ok) << c.name;
            // After "String not found." the focus never reaches the box.
            EXPECT_EQ(f.form.focused(), &f.other) << c.name;
            EXPECT_EQ(c.source == Pick ? f.pages.cbx_Search_UserINI[c.page].text()
                                       : f.pages.tbxSearch[c.page].text(),
                      "")
                << c.name << ": the source of the search text is emptied";
        }
    }
}

// Any key other than Enter does nothing. Empty text on an empty page is not found, unlike empty
// text on a page with text, which puts the caret at 0.
TEST(RawIniPages, EmptySearchOnAnEmptyPageIsNotFoundAndOtherKeysDoNothing) {
    RawPagesFixture f("", kGameText);
    f.pages.tbxSearch[0].fireKeyPress('a');
    EXPECT_TRUE(f.messages.shown.empty());
    f.pages.tbxSearch[0].fireKeyPress(13);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].text, "String not found.");
}

// The results are 1-based byte positions with 0 for not found. "Name=J" is 6 bytes, so the match
// gives 6; "x" is 1 byte, so "Œ" at byte 1 gives 2.
TEST(RawIniPages, FindIgnoresCaseOfWindows1252LettersToo) {
    // "Name=JÉRÔME" finds "jérôme"; "a×b" does not find "a÷b"; "Œ" finds "œ".
    EXPECT_EQ(brevane::findIgnoringCase("Name=J\xc3\x89R\xc3\x94ME", "j\xc3\xa9r\xc3\xb4me"), 6u);
    EXPECT_EQ(brevane::findIgnoringCase("a\xc3\x97"
                                        "b",
                                        "a\xc3\xb7"
                                        "b"),
              0u)
        << "the multiplication sign is no letter";
    EXPECT_EQ(brevane::findIgnoringCase("x\xc5\x92", "\xc5\x93"), 2u);
    // A needle longer than the haystack can never match and gives 0.
    EXPECT_EQ(brevane::findIgnoringCase("abc", "abcd"), 0u);
}

TEST(RawIniPages, SaveWritesThePageTextPlusOneCrLf) {
    // The page shows a Windows-1252 file: the euro sign goes back as its one byte.
    const struct {
        std::string text, bytes;
    } cases[] = {{"", ""},
                 {"[URL]", "[URL]"},
                 {"[URL]\r\n", "[URL]\r\n"},
                 {"a\r\n\r\n", "a\r\n\r\n"},
                 {std::string("\xe2\x82\xac\x1b\0z", 6), std::string("\x80\x1b\0z", 4)}};
    // Each case writes exactly the page bytes plus "\r\n", even when the text already ends in one.
    // So "[URL]\r\n" becomes "[URL]\r\n\r\n".
    for (const auto& [text, bytes] : cases) {
        TempDir dir;
        RawPagesFixture f(text, "other page");
        // The save dialog is expected to open in SystemFolder, as `initialDirs` is checked to
        // show.
        f.state.SystemFolder = dir.folder();
        // The path the recording file service hands back as the user's choice in the save dialog.
        f.files.nextPath = dir.folder() + "copy of User.ini";
        // An older file longer than the new text shows the old bytes are wholly replaced, not
        // overwritten in part, and gives the backup something to hold.
        writeBytes(f.files.nextPath, "an older file that is longer than the new one");
        f.pages.cb_SaveUserText[0].userClicks();
        EXPECT_EQ(readBytes(f.files.nextPath), bytes + "\r\n");
        // As File > Save writes: the file replaced is kept beside it, and no temporary file is left.
        EXPECT_EQ(readBytes(f.files.nextPath + ".bak"), "an older file that is longer than the new one");
        // Exactly two entries, the file and its ".bak", so no temporary file is left behind.
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
            2);
        EXPECT_EQ(f.files.initialDirs, std::vector<std::string>{dir.folder()});
        EXPECT_TRUE(f.messages.shown.empty());
        // Saving leaves the page text as it was.
        EXPECT_EQ(f.RTB_User[0].text(), text);
    }
}

// Saving a page over User.ini in SystemFolder counts as a save of that folder. The bytes it
// replaced go into one history entry, which names the page as the change.
TEST(RawIniPages, APageSavedOverTheGamesOwnFileIsASaveOfItsFolderKeptInTheHistory) {
    TempDir dir;
    RawPagesFixture f(kUserText, kGameText);
    f.state.SystemFolder = dir.folder();
    writeBytes(dir.path() / "User.ini", "[Engine.Input]\r\nW=MoveForward\r\n");
    f.files.nextPath = dir.folder() + "User.ini";
    f.pages.cb_SaveUserText[0].userClicks();
    EXPECT_EQ(readBytes(dir.path() / "User.ini"), kUserText + "\r\n");
    // The streamed `front()` is only evaluated when the check fails, that is when `shown` is not
    // empty.
    EXPECT_TRUE(f.messages.shown.empty()) << f.messages.shown.front().text;
    const std::vector<brevane::HistoryEntry> history = brevane::listHistory(dir.folder());
    ASSERT_EQ(history.size(), 1u);
    EXPECT_TRUE(history[0].has("User.ini"));
    EXPECT_EQ(readBytes(history[0].folder + "User.ini"), "[Engine.Input]\r\nW=MoveForward\r\n");
    EXPECT_EQ(history[0].changed, std::vector<std::string>{"User.INI page"});
}

// The page shows the text decoded to UTF-8 with CRLF. The save writes the BOM, UTF-16LE and LF
// line ends back, and the appended line end becomes the final "\n\0".
TEST(RawIniPages, APageShowsTheDecodedTextAndSavesInTheFilesOwnForm) {
    // UT2004.ini as UTF-16LE with LF line ends: "[URL]", "Name=Jérôme".
    static const char kBytes[] = "\xFF\xFE[\0U\0R\0L\0]\0\n\0N\0a\0m\0e\0=\0J\0\xE9\0r\0\xF4\0m\0e\0\n\0";
    // Subtracting 1 drops only the literal's terminating NUL; the embedded NULs of the UTF-16 text
    // stay.
    const std::string utf16(kBytes, sizeof kBytes - 1);
    TempDir dir;
    RawPagesFixture f("", "");
    f.state.gameIni.load(utf16);
    EXPECT_EQ(brevane::pageText(f.state.gameIni), "[URL]\r\nName=J\xC3\xA9r\xC3\xB4me\r\n");
    f.RTB_User[1].setText("[URL]\r\nName=J\xC3\xA9r\xC3\xB4me");
    f.state.SystemFolder = dir.folder();
    f.files.nextPath = dir.folder() + "copy.ini";
    f.pages.cb_SaveUserText[1].userClicks();
    EXPECT_EQ(readBytes(f.files.nextPath), utf16);
}

TEST(RawIniPages, SaveCancelledWritesNothingAndAFailedSaveNamesTheFile) {
    TempDir dir;
    RawPagesFixture f(kUserText, kGameText);
    // An empty path stands for a cancelled dialog: no message and no file.
    f.files.nextPath = "";
    f.pages.cb_SaveUserText[1].userClicks();
    EXPECT_TRUE(f.messages.shown.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    // The folder does not exist. The message names the path and the system's reason, and the page
    // keeps its text.
    f.files.nextPath = dir.folder() + "missing folder/UT2004.ini";
    f.pages.cb_SaveUserText[1].userClicks();
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_NE(f.messages.shown[0].text.find(f.files.nextPath), std::string::npos);
    EXPECT_NE(f.messages.shown[0].text.find("No such file or directory"), std::string::npos);
    EXPECT_EQ(f.RTB_User[1].text(), kGameText);

    // A failure half-way (the backup cannot be written) leaves the file it would replace whole.
    f.files.nextPath = dir.folder() + "UT2004.ini";
    writeBytes(f.files.nextPath, "kept");
    // A non-empty directory where the backup should go cannot be replaced by a file, so the save
    // fails before the target is touched.
    std::filesystem::create_directories(dir.path() / "UT2004.ini.bak" / "in the way");
    f.pages.cb_SaveUserText[1].userClicks();
    ASSERT_EQ(f.messages.shown.size(), 2u);
    EXPECT_NE(f.messages.shown[1].text.find(f.files.nextPath), std::string::npos);
    // The target keeps its old bytes after the failed backup.
    EXPECT_EQ(readBytes(f.files.nextPath), "kept");
}

} // namespace
