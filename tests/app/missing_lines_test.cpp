// A setting the files have no line for is saved where the game reads it: in the row's own section, or
// for a key looked up anywhere in the section the game's default copy holds it in. The added line takes
// the file's form, and nothing else in the file changes; a save without edits still gives back every byte.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ini.h"
#include "cli/control_setter.h"
#include "cli/listed_controls.h"
#include "support/scripted_services.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// Every line, the last included, gets a "\n", so lf({"a", "b"}) gives "a\nb\n"; this is the LF
// twin of crlf.
std::string lf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

/// The text as UTF-16LE with its byte-order mark (the text is ASCII).
std::string utf16(const std::string& ascii) {
    // The FF FE byte-order mark comes first, then each ASCII byte followed by a zero byte, so "A"
    // becomes FF FE 41 00. Any non-ASCII byte would come out wrong.
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

/// A main window model with a pair of our own loaded from a folder of its own.
struct Pair {
    // The members are built in the order they are declared: services before ini, which takes
    // services.services(), and ini and messages before setter, which holds them both. Moving a
    // member up would hand an unbuilt object to the next one.
    TempDir dir;
    ScriptedServices services;
    brevane::INI ini{services.services(), BREVANE_BIN_DIR "/"};
    std::vector<std::string> messages;
    brevane::cli::ControlSetter setter{ini, messages};

    // Both files are written before Form_Load, which reads them from the temporary folder.
    Pair(const std::string& user, const std::string& game) {
        writeBytes(dir.path() / "User.ini", user);
        writeBytes(dir.path() / "UT2004.ini", game);
        ini.Form_Load(pathsFor(dir.folder()));
    }
    void set(const std::string& name, const std::string& value) {
        // check returns an empty optional when the value is accepted; otherwise its text is
        // streamed, and only when the assertion fails.
        ASSERT_FALSE(setter.check(name, value)) << *setter.check(name, value);
        ASSERT_TRUE(setter.apply(name, value).ok()) << name;
    }
    std::string onDisk(const char* name) const { return readBytes(dir.path() / name); }
};

// Gives an empty string when no listed row has the name, so two windows that both lack the row
// still compare equal.
std::string shownByName(brevane::INI& ini, const std::string& name) {
    for (const brevane::RowInfo& row : brevane::cli::listedControls(ini))
        if (row.name == name) return shownValue(row);
    return {};
}

// This is a game file that none of the User.ini edits touch; those cases leave gameAfter empty, so
// it must come back byte for byte.
const std::string kSomeGame = crlf({"[Engine.Engine]", "RenderDevice=D3DDrv.D3DRenderDevice"});

struct Case {
    const char* what;
    std::string user, game;
    std::vector<std::pair<std::string, std::string>> edits;
    // Because "" stands for "unchanged", a case cannot expect a file to be emptied.
    std::string userAfter, gameAfter; ///< "" for a file that must not change
    const char* status;
};

TEST(MissingLines, AnEditWithoutALineIsAddedWhereTheGameReadsItInTheFilesOwnForm) {
    const std::string input = crlf(
        {"[Engine.PlayerInput]", "MouseSamplingTime=0.008333", "bInvertMouse=False", "", "[Engine.Pawn]", "x=1"});
    const std::string inputLf = lf(
        {"[Engine.PlayerInput]", "MouseSamplingTime=0.008333", "bInvertMouse=False", "", "[Engine.Pawn]", "x=1"});
    // These cases show where a missing line goes. A missing section is added at the end after a
    // blank line. A line for an existing section goes after that section's last key and ahead of
    // its blank lines. The line ending, the lack of a final break and UTF-16 are all kept. The
    // count follows the lines written: one weapon slot edit writes two Priority lines, and one
    // resolution edit writes X and Y in WindowsClient plus X in SDLClient, which makes 3.
    const std::vector<Case> cases = {
        {"no weapon sections at all: each weapon whose slot changed gets its section at the end",
         crlf({"[Engine.PlayerInput]", "bInvertMouse=False", ""}),
         kSomeGame,
         {{"tbx_WeaponPriority(1)", "Translauncher"}},
         crlf({"[Engine.PlayerInput]", "bInvertMouse=False", "", "[XWeapons.ShieldGun]", "Priority=0", "",
               "[XWeapons.Translauncher]", "Priority=1"}),
         "",
         "Saved 2 settings in User.ini"},
        {"a section without the key: the line goes into it, not into the next section's line",
         crlf({"[XWeapons.Redeemer]", "ExchangeFireModes=0", "", "", "[XWeapons.Painter]",
               "CustomCrossHairColor=(B=0,G=0,R=255,A=255)"}),
         kSomeGame,
         {{"txb_IRC_Red(9)", "10"}},
         crlf({"[XWeapons.Redeemer]", "ExchangeFireModes=0", "CustomCrossHairColor=(B=0,G=0,R=10,A=255)", "", "",
               "[XWeapons.Painter]", "CustomCrossHairColor=(B=0,G=0,R=255,A=255)"}),
         "",
         "Saved 1 setting in User.ini"},
        {"keys looked up anywhere: in the section of the default copy, a missing section at the end",
         input,
         kSomeGame,
         {{"tbx_Mouse(2)", "3"}, {"c_Player_Shadow", "1"}},
         crlf({"[Engine.PlayerInput]", "MouseSamplingTime=0.008333", "bInvertMouse=False", "MouseSensitivity=3",
               "", "[Engine.Pawn]", "x=1", "", "[UnrealGame.UnrealPawn]", "bPlayerShadows=True"}),
         "",
         "Saved 2 settings in User.ini"},
        {"an LF file gets LF lines",
         inputLf,
         kSomeGame,
         {{"tbx_Mouse(2)", "3"}, {"c_Player_Shadow", "1"}},
         lf({"[Engine.PlayerInput]", "MouseSamplingTime=0.008333", "bInvertMouse=False", "MouseSensitivity=3", "",
             "[Engine.Pawn]", "x=1", "", "[UnrealGame.UnrealPawn]", "bPlayerShadows=True"}),
         "",
         "Saved 2 settings in User.ini"},
        {"a file without a final line break still ends without one",
         "[Engine.PlayerInput]\r\nbInvertMouse=False",
         kSomeGame,
         {{"tbx_Mouse(2)", "3"}, {"c_Player_Shadow", "1"}},
         "[Engine.PlayerInput]\r\nbInvertMouse=False\r\nMouseSensitivity=3\r\n\r\n[UnrealGame.UnrealPawn]\r\n"
         "bPlayerShadows=True",
         "",
         "Saved 2 settings in User.ini"},
        {"a UTF-16 file gets UTF-16 lines",
         utf16(input),
         kSomeGame,
         {{"tbx_Mouse(2)", "3"}},
         utf16(crlf({"[Engine.PlayerInput]", "MouseSamplingTime=0.008333", "bInvertMouse=False",
                     "MouseSensitivity=3", "", "[Engine.Pawn]", "x=1"})),
         "",
         "Saved 1 setting in User.ini"},
        {"a resolution pair missing a key: both keys where the game reads them, the mirror copy only where it "
         "has the line",
         crlf({"[DefaultPlayer]", "Name=Player"}),
         crlf({"[Engine.Engine]", "RenderDevice=D3DDrv.D3DRenderDevice", "", "[WinDrv.WindowsClient]",
               "FullscreenViewportX=1024", "", "[SDLDrv.SDLClient]", "FullscreenViewportX=1024"}),
         {{"cbx_Video(0)", "1280 X 1024"}},
         "",
         crlf({"[Engine.Engine]", "RenderDevice=D3DDrv.D3DRenderDevice", "", "[WinDrv.WindowsClient]",
               "FullscreenViewportX=1280", "FullscreenViewportY=1024", "", "[SDLDrv.SDLClient]",
               "FullscreenViewportX=1280"}),
         "Saved 3 settings in UT2004.ini"},
        {"a key no binding line names gets its line in the input section",
         crlf({"[Engine.Input]", "W=MoveForward", "", "[Engine.Pawn]", "x=1"}),
         kSomeGame,
         {{"tbx_Bind(18)", "Insert"}},
         crlf({"[Engine.Input]", "W=MoveForward", "Insert=Walking", "", "[Engine.Pawn]", "x=1"}),
         "",
         "Saved 1 setting in User.ini"},
    };
    // SCOPED_TRACE puts the case's description on every failure inside this loop iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // This first window saves without any edit and must write back exactly the bytes it
            // read, before the edited run is checked.
            Pair untouched(c.user, c.game);
            ASSERT_TRUE(untouched.ini.saveDocuments());
            EXPECT_EQ(untouched.onDisk("User.ini"), c.user);
            EXPECT_EQ(untouched.onDisk("UT2004.ini"), c.game);
        }
        // A fresh pair is built from the original texts, so the edits start from a window that has
        // not saved yet.
        Pair pair(c.user, c.game);
        for (const auto& [name, value] : c.edits)
            pair.set(name, value);
        ASSERT_TRUE(pair.ini.saveDocuments());
        EXPECT_EQ(pair.onDisk("User.ini"), c.userAfter.empty() ? c.user : c.userAfter);
        EXPECT_EQ(pair.onDisk("UT2004.ini"), c.gameAfter.empty() ? c.game : c.gameAfter);
        // The status text checked is the last line the save reported.
        ASSERT_FALSE(pair.services.status.lines.empty());
        EXPECT_EQ(pair.services.status.lines.back(), c.status);
        EXPECT_FALSE(pair.ini.hasUnsavedEdits());
        // The next start shows what was set.
        Pair next(pair.onDisk("User.ini"), pair.onDisk("UT2004.ini"));
        for (const auto& [name, value] : c.edits)
            EXPECT_EQ(shownByName(next.ini, name), shownByName(pair.ini, name)) << name;
    }
}

} // namespace
