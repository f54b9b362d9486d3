// brevane-cli set: each kind of control takes its value the way the window takes it from a user (the
// guards, clamps and captures act as there), a dry run only prints, and every refusal leaves the files
// as they were.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "bindings/bind_catalogue.h"
#include "cli/cli_run.h"
#include "cli/commands.h"
#include "cli/patch_applier.h"
#include "support/test_support.h"
#include "toolkit/control.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

/// A copy of a fixture folder: tests/data/cli/set by default, or the bundled default pair.
struct Folder {
    // The copy the command works on; source is kept so untouched() can compare against it.
    TempDir dir;
    fs::path source;
    // Only the two ini files are copied, so any further entry in dir, such as a .bak, was made by
    // the command.
    explicit Folder(fs::path from = fixture("cli/set")) : source(std::move(from)) {
        for (const char* name : {"User.ini", "UT2004.ini"})
            fs::copy_file(source / name, dir.path() / name);
    }
    std::string read(const char* name) const { return readBytes(dir.path() / name); }
    std::string path() const { return dir.path().string(); }
    // True only when both files match their sources byte for byte and the folder still holds
    // exactly its 2 entries, so a backup or leftover file counts as a change.
    bool untouched() const {
        return read("User.ini") == readBytes(source / "User.ini") &&
               read("UT2004.ini") == readBytes(source / "UT2004.ini") &&
               std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()) == 2;
    }
    /// What `show` prints as the value of `name`.
    std::string shown(const std::string& name) const {
        // show prints a header line first; the value is the second tab-separated column of the
        // line after it, e.g. "tbx_FOV\t90.0\t..." gives 90.0.
        const CliRun run = cli({"show", path(), name});
        const std::size_t line = run.out.find('\n') + 1;
        const std::size_t value = run.out.find('\t', line) + 1;
        return run.out.substr(value, run.out.find('\t', value) - value);
    }
};

// The CR LF put before the file lets a first line match, and the CR LF demanded on both sides
// keeps "Name=Big" from matching "Name=Big Bad"; a last line lacking CR LF never matches.
bool hasLine(const std::string& file, const std::string& line) {
    return ("\r\n" + file).find("\r\n" + line + "\r\n") != std::string::npos;
}

/// The name of the bind box of `command`'s first (or second) key.
std::string bindBox(const char* command, bool second = false) {
    // Finds the catalogue row whose command is the one asked for and builds the indexed tbx_Bind
    // name from that row's first or second key box.
    for (int row = 0; row < brevane::kBindRowCount; ++row)
        if (std::string(brevane::kBindCatalogue[row].command) == command)
            return tk::indexedName("tbx_Bind", second ? brevane::secondKeyBox(row) : brevane::firstKeyBox(row));
    // An unknown command fails the test and yields an empty name.
    ADD_FAILURE() << command << " is not in the catalogue";
    return {};
}

TEST(CliSet, EachKindOfControlTakesItsValueAsFromAUser) {
    // Each case runs set on a fresh copy, then looks for the saved lines and the note; e.g.
    // tbx_FOV=200 is clamped to 180, and the UTF-8 "é" (C3 A9) of Grégory is saved as the one
    // Windows-1252 byte E9.
    const struct Case {
        // One NAME=VALUE argument for set.
        std::string assignment;
        // The file whose saved text is searched for the lines.
        const char* file;
        std::vector<std::string> lines; // lines the saved file holds
        std::string note;               // what stderr says, "" for nothing
    } cases[] = {
        // Text boxes: any text, in the files' code page.
        {"tbx_Name=Big Bad", "User.ini", {"Name=Big Bad"}, ""},
        {"tbx_Name=Gr\xc3\xa9gory", "User.ini", {"Name=Gr\xe9gory"}, ""},
        {"tbx_Name=", "User.ini", {"Name="}, ""},
        // Numeric boxes: the guard and the clamps of the window, LastGoodText from the focus.
        {"tbx_FOV=100", "User.ini", {"DesiredFOV=100"}, ""},
        {"tbx_FOV=200", "User.ini", {"DesiredFOV=180"}, "tbx_FOV: 200 was limited to 180"},
        {"tbx_FOV=-5", "User.ini", {"DesiredFOV=0"}, "tbx_FOV: -5 was limited to 0"},
        {"tbx_Bob=1.5", "User.ini", {"Bob=1"}, "tbx_Bob: 1.5 was limited to 1"},
        {"txb_IRC_Red(0)=300", "User.ini", {"IRCTextColor=(B=230,G=230,R=255,A=255)"}, "300 was limited to 255"},
        {"tbx_Stat_Name=abcdef", "User.ini", {"StatsUsername=abcdef"}, ""},
        {"tbx_Stat_Name=", "User.ini", {"StatsUsername="}, ""}, // no stats account
        // Check boxes.
        {"c_Player_Shadow=FALSE", "User.ini", {"bPlayerShadows=False"}, ""},
        {"c_Player_Shadow=0", "User.ini", {"bPlayerShadows=False"}, ""},
        {"c_Player_Shadow=true", "User.ini", {"bPlayerShadows=True"}, ""},
        {"c_Hud(8)=1", "User.ini", {"bQuietMenu=True"}, ""},
        // Combo boxes: a list entry is picked, anything else typed.
        {"cb_Character=Gorge", "User.ini", {"Character=Gorge"}, ""},
        {"cb_Character=gorge", "User.ini", {"Character=gorge"}, "is not an entry of the list"},
        {"cbx_Video(0)=1280 X 1024", "UT2004.ini", {"FullscreenViewportX=1280", "FullscreenViewportY=1024"}, ""},
        // Option groups: a button's caption, letter case and "&" ignored.
        {"rb_Team=Red", "User.ini", {"team=0"}, ""},
        {"rb_Team=&bLUE", "User.ini", {"team=1"}, ""},
        {"RenOption=opengl",
         "UT2004.ini",
         {";RenderDevice=D3DDrv.D3DRenderDevice", "RenderDevice=OpenGLDrv.OpenGLRenderDevice"},
         ""},
        // Bind boxes: a key or mouse button as a capture takes it.
        {bindBox("MoveBackward") + "=q", "User.ini", {"Q=MoveBackward", "S="}, ""},
        {bindBox("MoveBackward") + "=f1", "User.ini", {"F1=MoveBackward", "S="}, ""},
        {bindBox("MoveBackward") + "=MWHEELUP", "User.ini", {"MWheelUp=MoveBackward", "S="}, ""},
        {bindBox("MoveBackward") + "=middlemouse", "User.ini", {"MiddleMouse=MoveBackward", "S="}, ""},
        {bindBox("MoveBackward") + "=Mouse4", "User.ini", {"Mouse4=MoveBackward", "S="}, ""},
        {bindBox("MoveForward", true) + "=", "User.ini", {"Up=", "W=MoveForward"}, ""},
        {bindBox("MoveForward", true) + "=None", "User.ini", {"Up=", "W=MoveForward"}, ""},
        // A key or setting the file has no line for gets one where the game reads it.
        {bindBox("MoveBackward") + "=F12", "User.ini", {"S=", "F12=MoveBackward"}, ""},
        {"tbx_FOV2=100", "User.ini", {"DefaultFOV=100"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        // A fresh copy per case, so no case sees another's save.
        Folder folder;
        const CliRun run = cli({"set", folder.path(), c.assignment});
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, "");
        // A case without a note demands silence on stderr; one with a note demands the note
        // prefix.
        if (c.note.empty())
            EXPECT_EQ(run.err, "");
        else
            EXPECT_NE(run.err.find("brevane-cli: note: "), std::string::npos) << run.err;
        // For an empty note find("") is 0, so this check only bites when a note is expected.
        EXPECT_NE(run.err.find(c.note), std::string::npos) << run.err;
        const std::string saved = folder.read(c.file);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(hasLine(saved, line)) << line << " not in\n" << saved;
    }
}

// In the fixture W is MoveForward's first key, Up its second and S MoveBackward's: binding W to
// the backward box frees S, and the forward box loses W, so Up moves into its first box and the
// second box is left empty.
TEST(CliSet, AKeyBoundToABoxLeavesEveryOtherBoxThatHadIt) {
    Folder folder;
    const std::string backward = bindBox("MoveBackward"), forward = bindBox("MoveForward");
    const CliRun run = cli({"set", folder.path(), backward + "=w"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("note: " + forward + ": W now belongs to " + backward + ", so this box is empty"),
              std::string::npos)
        << run.err;
    const std::string saved = folder.read("User.ini");
    for (const char* line : {"W=MoveBackward", "S=", "Up=MoveForward"})
        EXPECT_TRUE(hasLine(saved, line)) << line << " not in\n" << saved;
    EXPECT_EQ(folder.shown(backward), "W");
    EXPECT_EQ(folder.shown(forward), "Up");
    EXPECT_EQ(folder.shown(bindBox("MoveForward", true)), "");

    // Assignments run in order, each a capture of its own: the key moves on again.
    Folder twice;
    ASSERT_EQ(cli({"set", twice.path(), backward + "=Up", forward + "=up"}).code, 0);
    EXPECT_EQ(twice.shown(forward), "Up");
    EXPECT_EQ(twice.shown(backward), "");
    EXPECT_TRUE(hasLine(twice.read("User.ini"), "W=")) << "W left the forward box for Up";
}

TEST(CliSet, ABoxShowingRightMouseTakesNoMouseButtonUntilUnbound) {
    // As in the window: the right click that focused such a box must not bind at once, so a mouse
    // button is refused, while a key or an unbinding goes through.
    const std::string altFire = bindBox("AltFire");
    // In the fixture the AltFire box shows RightMouse, so a mouse button is refused and the error
    // spells out the two assignments that do it.
    Folder refused;
    const CliRun run = cli({"set", refused.path(), altFire + "=MiddleMouse"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("unbind it first: '" + altFire + "=' '" + altFire + "=MiddleMouse'"), std::string::npos)
        << run.err;
    EXPECT_TRUE(refused.untouched());

    // Unbinding and rebinding in one command works, as assignments run in order; RightMouse ends
    // unbound.
    Folder unboundFirst;
    const CliRun done = cli({"set", unboundFirst.path(), altFire + "=", altFire + "=MiddleMouse"});
    ASSERT_EQ(done.code, 0) << done.err;
    EXPECT_TRUE(hasLine(unboundFirst.read("User.ini"), "MiddleMouse=AltFire"));
    EXPECT_TRUE(hasLine(unboundFirst.read("User.ini"), "RightMouse="));

    // A key needs no unbinding first.
    Folder byKey;
    ASSERT_EQ(cli({"set", byKey.path(), altFire + "=Q"}).code, 0);
    EXPECT_TRUE(hasLine(byKey.read("User.ini"), "Q=AltFire"));
}

TEST(CliSet, AWeaponNamedForASlotIsMovedThereByTheArrows) {
    Folder folder(assetsDir() / "Default");
    ASSERT_EQ(folder.shown("tbx_WeaponPriority(16)"), "Redeemer");
    ASSERT_EQ(folder.shown("tbx_WeaponPriority(7)"), "Flak Cannon");
    // Naming Flak Cannon (any case) for slot 16 lifts it from slot 7; slots 8 to 16 each move down
    // one, so Redeemer goes to 15 and slot 7 takes what slot 8 held, while slot 6 and below keep
    // theirs.
    const CliRun run = cli({"set", folder.path(), "tbx_WeaponPriority(16)=flak cannon"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(folder.shown("tbx_WeaponPriority(16)"), "Flak Cannon");
    EXPECT_EQ(folder.shown("tbx_WeaponPriority(15)"), "Redeemer") << "the weapons passed move down one";
    EXPECT_EQ(folder.shown("tbx_WeaponPriority(7)"), "Rocket Launcher");
    EXPECT_EQ(folder.shown("tbx_WeaponPriority(6)"), "Minigun") << "the weapons below stay";
}

// A dry run on one copy and the real set on another: the printed diff, applied to the untouched
// copy, must give the real save, file by file.
TEST(CliSet, DryRunWritesNothingAndPrintsTheDiffOfTheSave) {
    const std::vector<std::string> assignments = {"tbx_FOV=200", "c_Hud(8)=true", "rb_Team=Red",
                                                  bindBox("MoveBackward") + "=W", "cbx_Video(0)=1280 X 1024"};
    Folder dry, real;
    std::vector<std::string> args = {"set", dry.path()};
    args.insert(args.end(), assignments.begin(), assignments.end());
    args.push_back("--dry-run");
    const CliRun run = cli(args);
    ASSERT_EQ(run.code, 0) << run.err;
    // Clamping notes go to stderr even when nothing is written.
    EXPECT_NE(run.err.find("tbx_FOV: 200 was limited to 180"), std::string::npos) << "notes come in a dry run too";
    EXPECT_TRUE(dry.untouched());

    // The same arguments, aimed at the second copy and without --dry-run.
    args[1] = real.path();
    args.pop_back();
    ASSERT_EQ(cli(args).code, 0);
    // The diff starts with User.ini's part; UT2004.ini's part begins at its header, which splits
    // the output in two.
    const std::size_t second = run.out.find("--- a/UT2004.ini");
    // rfind from 0 can only match at 0, so this is a starts-with test.
    ASSERT_EQ(run.out.rfind("--- a/User.ini", 0), 0u) << run.out;
    ASSERT_NE(second, std::string::npos) << run.out;
    EXPECT_EQ(applyUnifiedDiff(dry.read("User.ini"), run.out.substr(0, second)), real.read("User.ini"));
    EXPECT_EQ(applyUnifiedDiff(dry.read("UT2004.ini"), run.out.substr(second)), real.read("UT2004.ini"));
}

// Only the DesiredFOV line changes, and it takes the value as typed, 100, instead of the default
// file's 90.000000; getline drops the LF and leaves each line's CR.
TEST(CliSet, OnTheDefaultFilesOneSettingChangesOneLine) {
    Folder folder(assetsDir() / "Default");
    const CliRun run = cli({"set", folder.path(), "tbx_FOV=100", "--dry-run"});
    ASSERT_EQ(run.code, 0) << run.err;
    std::vector<std::string> changed;
    std::istringstream diff(run.out);
    // Header lines begin with --- or +++ and are not changes.
    for (std::string line; std::getline(diff, line);)
        if ((line[0] == '-' || line[0] == '+') && !line.starts_with("---") && !line.starts_with("+++"))
            changed.push_back(line);
    EXPECT_EQ(changed, (std::vector<std::string>{"-DesiredFOV=90.000000\r", "+DesiredFOV=100\r"})) << run.out;
}

TEST(CliSet, AValueTheSavedFilesWouldNotGiveBackFailsNamingItAndWritesNothing) {
    // A character outside the list is stored nowhere: the file would keep the one it names.
    Folder folder;
    // The valid tbx_FOV=100 is dropped as well: one unsavable value stops the whole save.
    const CliRun run = cli({"set", folder.path(), "tbx_FOV=100", "cb_Character=Nobody Special"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("brevane-cli: cb_Character: \"Nobody Special\" cannot be saved: it names no entry of "
                           "the list"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("nothing was saved"), std::string::npos) << run.err;
    EXPECT_TRUE(folder.untouched());
}

TEST(CliSet, ANoteSaysAValueWasSavedWhenTheBoxShowsLessOfIt) {
    Folder folder(assetsDir() / "Default");
    const CliRun run = cli({"set", folder.path(), "tbx_Bob=0.0000001"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The file gets the full value as typed; the note only warns that the box shows less of it,
    // and no "not saved" error appears.
    EXPECT_TRUE(hasLine(folder.read("User.ini"), "Bob=0.0000001"));
    EXPECT_NE(run.err.find("tbx_Bob: \"0.0000001\" is saved; the window shows it as \""), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("not saved"), std::string::npos) << run.err;
}

// Removing the commented OpenGL line leaves the file no line to switch on for OpenGL, so the set
// fails and no backup is made.
TEST(CliSet, ARenderDeviceTheFileHasNoLineForFailsAndWritesNothing) {
    Folder folder;
    std::string game = folder.read("UT2004.ini");
    const std::string openGl = ";RenderDevice=OpenGLDrv.OpenGLRenderDevice\r\n";
    ASSERT_NE(game.find(openGl), std::string::npos);
    game.erase(game.find(openGl), openGl.size());
    writeBytes(folder.dir.path() / "UT2004.ini", game);
    const CliRun run = cli({"set", folder.path(), "RenOption=OpenGL"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("no RenderDevice line for OpenGLDrv.OpenGLRenderDevice"), std::string::npos) << run.err;
    EXPECT_EQ(folder.read("UT2004.ini"), game);
    EXPECT_FALSE(fs::exists(folder.dir.path() / "UT2004.ini.bak"));
}

TEST(CliSet, EveryRefusalSaysWhyAndTouchesNothing) {
    // noGame lacks UT2004.ini; it serves the load errors after the table.
    Folder noGame;
    fs::remove(noGame.dir.path() / "UT2004.ini");
    // code is 2 for a wrong command line and 1 for a refused name or value; inErr holds parts the
    // error must contain.
    const struct Case {
        std::vector<std::string> rest; // after "set DIR"
        int code;
        std::vector<std::string> inErr;
    } cases[] = {
        // The command line itself.
        {{}, 2, {"nothing to set", "usage: brevane-cli"}},
        {{"tbx_FOV"}, 2, {"tbx_FOV is not NAME=VALUE"}},
        {{"=100"}, 2, {"=100 is not NAME=VALUE"}},
        {{"tbx_FOV=100", "--now"}, 2, {"unknown option --now"}},
        // Names and values, all checked before anything is done.
        {{"tbx_fov=100"}, 1, {"no managed control is named tbx_fov (did you mean tbx_FOV, tbx_FOV2"}},
        {{"c_Hud=1"}, 1, {"no managed control is named c_Hud (did you mean c_Hud(0)"}},
        {{"tbx_FOV=100", "c_Hud(8)=maybe"},
         1,
         {"c_Hud(8) does not take \"maybe\": it is a check box and takes 1, 0, true or false"}},
        {{"rb_Team=Green"}, 1, {"rb_Team does not take \"Green\"", "Red or Blue"}},
        {{bindBox("Fire") + "=Wx"}, 1, {"does not take \"Wx\": it takes a key name", "did you mean W"}},
        {{"tbx_WeaponPriority(3)=Foo"}, 1, {"takes the name of the weapon to move there", "Flak Cannon"}},
        {{"tbx_Total_Unockedl_Char=5"}, 1, {"the window only shows its value"}},
        // A number box given no number: the window would keep its last good number; a script fails.
        {{"tbx_FOV=abc"}, 1, {"tbx_FOV does not take \"abc\": it takes a number"}},
        {{"tbx_FOV="}, 1, {"tbx_FOV does not take \"\": it takes a number"}},
        // A number the game would read as something else.
        {{"tbx_video(23)=1e309"}, 1, {"tbx_video(23) does not take \"1e309\"", "beyond the largest number"}},
        {{"tbx_video(23)=32.5"}, 1, {"\"32.5\" is not a whole number", "reads this setting as one"}},
        {{"tbx_FOV=1e-320"}, 1, {"too close to 0"}},
        {{"tbx_video(10)=" + std::string(400, '1')}, 1, {"longer than 30 characters"}},
        {{"tbx_IRCColor(0)=5"}, 1, {"set txb_IRC_Red(0), txb_IRC_Green(0) and txb_IRC_Blue(0)"}},
        {{"tbx_Name=\xe4\xb8\xad"}, 1, {"cannot hold (it is Windows-1252 text)"}},
        // A line break would write a line of its own into User.ini.
        {{"tbx_Name=Bob\r\nInjected=1"}, 1, {"tbx_Name: the value holds a line break (CR, LF or NUL)"}},
        {{"cb_Character=Jakob\n"}, 1, {"cb_Character: the value holds a line break"}},
        {{"c_Hud(8)=maybe", "tbx_nope=1"}, 1, {"c_Hud(8) does not take", "no managed control is named tbx_nope"}},
        // Refused while carrying the assignments out: the window keeps the focus in the box.
        {{"tbx_FOV=100", "tbx_Stat_Name=abc", "c_Hud(8)=1"},
         1,
         {"tbx_Stat_Name does not take \"abc\": 'Stat Name' Must Be At Least 6 Characters Long",
          "nothing was saved"}},
        {{"tbx_Stat_Pass=secr"},
         1,
         {"tbx_Stat_Pass does not take the text given: 'Stat Password' Must Be At Least 6"}},
    };
    // Each case gets a fresh copy; whatever the refusal, nothing goes to stdout and the folder
    // must stay untouched, with no backup written.
    for (const Case& c : cases) {
        Folder folder;
        std::vector<std::string> args = {"set", folder.path()};
        args.insert(args.end(), c.rest.begin(), c.rest.end());
        // Labels the case by its first assignment, or "set DIR" when it has none.
        SCOPED_TRACE(args.size() > 2 ? args[2] : "set DIR");
        const CliRun run = cli(args);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, "");
        for (const std::string& part : c.inErr)
            EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
        EXPECT_TRUE(folder.untouched());
    }

    // The load's and the save's own messages.
    const CliRun missing = cli({"set", "/no/such/folder", "tbx_FOV=100"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("/no/such/folder: no such folder"), std::string::npos) << missing.err;
    // Each other reason is named as it is, not as a missing folder.
    struct WrongFolder {
        std::string dir, reason;
    };
    // A path to a file is not a folder; on POSIX a 5000-character name gives the system's
    // ENAMETOOLONG text, looked up with strerror so the wording matches the platform.
    std::vector<WrongFolder> wrongFolders = {{noGame.dir.folder() + "User.ini", "not a folder"}};
#ifndef _WIN32
    wrongFolders.push_back({"/" + std::string(5000, 'x'), std::strerror(ENAMETOOLONG)});
#endif
    for (const auto& wrong : wrongFolders) {
        const CliRun run = cli({"set", wrong.dir, "tbx_FOV=100"});
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find(wrong.reason), std::string::npos) << run.err;
        // Neither reason may be reported as a missing folder.
        EXPECT_EQ(run.err.find("no such folder"), std::string::npos) << run.err;
    }
    // The error names the full path of the lacking UT2004.ini, and User.ini keeps its fixture
    // text.
    const CliRun noFile = cli({"set", noGame.path(), "tbx_FOV=100"});
    EXPECT_EQ(noFile.code, 1);
    EXPECT_NE(noFile.err.find(noGame.dir.folder() + "UT2004.ini"), std::string::npos) << noFile.err;
    EXPECT_EQ(noGame.read("User.ini"), readBytes(fixture("cli/set/User.ini")));

    Folder blocked; // a folder where the backup must go: the save fails before replacing anything
    // The kept entry makes User.ini.bak a non-empty directory; UT2004.ini must stay as it was too,
    // so one failing backup stops both files.
    fs::create_directories(blocked.dir.path() / "User.ini.bak" / "kept");
    const CliRun failed = cli({"set", blocked.path(), "tbx_FOV=100"});
    EXPECT_EQ(failed.code, 1);
    EXPECT_NE(failed.err.find("User.ini.bak"), std::string::npos) << failed.err;
    EXPECT_EQ(blocked.read("User.ini"), readBytes(fixture("cli/set/User.ini")));
    EXPECT_EQ(blocked.read("UT2004.ini"), readBytes(fixture("cli/set/UT2004.ini")));
}

// help, --help and -h each print usage() on stdout with exit 0; usage must hold the synopses of
// set, show and resave and an examples section.
TEST(CliHelp, DocumentsEveryCommandWithExamples) {
    for (const char* asked : {"help", "--help", "-h"}) {
        const CliRun run = cli({asked});
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, brevane::cli::usage());
    }
    const std::string text = brevane::cli::usage();
    for (const char* part :
         {"brevane-cli set DIR NAME=VALUE... [--dry-run]", "brevane-cli show DIR [--json] [NAME...]",
          "brevane-cli resave DIR [--dry-run]", "examples:"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

} // namespace
