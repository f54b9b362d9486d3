// File > New, Open and Save on real folders, with the Open dialog answered by a script.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ini.h"
#include "documents/save_lock.h"
#include "support/scripted_services.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

/// A program folder with its Default copies, an installation, and a window loaded from it.
struct Desk {
    // The fields are built in declaration order, and root comes first because program and install
    // are paths under it.
    TempDir root;
    fs::path program = root.path() / "Brevane";
    fs::path install = root.path() / "UT2004" / "System";
    ScriptedServices s;
    std::unique_ptr<brevane::INI> ini;

    // Writes the Default copies into the program folder and a separately tagged pair into the
    // installation. It then loads the window as if that installation had been found, with the
    // located and installed System folders the same.
    Desk() {
        put(program / "Default", "Default");
        put(install, "Installed");
        ini = std::make_unique<brevane::INI>(s.services(), program.string() + "/");
        brevane::LocateResult found;
        found.SystemFolder = found.InstalledSystemFolder = install.string() + "/";
        ini->Form_Load(found);
    }
    /// A User.ini and UT2004.ini pair in `folder` whose Name and Port say where they came from.
    static void put(const fs::path& folder, const std::string& tag) {
        // create_directories makes every missing parent, so nested folders such as UT2004/System
        // can be created.
        fs::create_directories(folder);
        writeBytes(folder / "User.ini", crlf({"[DefaultPlayer]", "Name=" + tag}));
        writeBytes(folder / "UT2004.ini", crlf({"[URL]", "Port=" + tag}));
    }
    // The tag in the loaded User.ini's Name value shows which pair of files the window read.
    std::string loadedName() const { return brevane::GetVal(ini->state.userIni, "Name"); }
};

TEST(FileMenu, OpenLoadsBothFilesFromTheChosenFilesFolderAndSaveWritesThere) {
    struct Case {
        const char* name;
        std::string folder; ///< under the root
        std::string chosen; ///< the file name picked in that folder
    };
    // Each case has the dialog answer a file in a freshly written Backup pair. Whatever the letter
    // case or the names in the path, the window must open the folder that holds the chosen file.
    const Case cases[] = {
        {"User.ini picked", "Backup", "User.ini"},
        {"UT2004.ini picked", "Backup", "UT2004.ini"},
        {"other letter case", "Backup", "user.INI"},
        // Both names in the path: the cut at "UT2004.ini" is made last and wins.
        {"both names in the path", "User.ini copies", "UT2004.ini"},
        // The folder is always the chosen file's own, whatever its name or its folders' names hold.
        {"a folder named after the other file", "UT2004.ini-old", "User.ini"},
        {"a file name that holds the name", "old", "olduser.ini"},
    };
    for (const Case& c : cases) {
        Desk d;
        const fs::path folder = d.root.path() / c.folder;
        Desk::put(folder, "Backup");
        // The scripted dialog gives this path as its answer to the next Open question.
        d.s.files.answers.push_back((folder / c.chosen).string());
        d.ini->mnuFileOpen_Click();
        // Exactly one dialog must be asked: an Open, not a Save, filtered to .ini files and
        // starting in the installed System folder.
        ASSERT_EQ(d.s.files.asked.size(), 1u);
        EXPECT_FALSE(d.s.files.asked[0].save);
        EXPECT_EQ(d.s.files.asked[0].filter, "INI files (*.ini)|*.ini|All files (*.*)|*.*");
        EXPECT_EQ(d.s.files.asked[0].defaultExt, "ini");
        EXPECT_EQ(slashed(d.s.files.asked[0].initialDir), slashed(d.install.string() + "/"))
            << "starts in the System folder";
        EXPECT_EQ(slashed(d.ini->state.SystemFolder), slashed(folder.string() + "/")) << c.name;
        EXPECT_EQ(d.loadedName(), "Backup") << c.name;
        EXPECT_EQ(brevane::GetVal(d.ini->state.gameIni, "Port"), "Backup") << c.name;

        // After the user's edit, the save must write into the opened folder and back up its old
        // User.ini there. The installation's User.ini must keep its bytes and get no .bak.
        d.ini->pages.playerProfile.tbx_Name.userTypes("Saved");
        d.ini->frmFileSave_Click();
        EXPECT_TRUE(d.s.messages.shown.empty()) << c.name << ": a good save says nothing";
        EXPECT_EQ(readBytes(folder / "User.ini"), crlf({"[DefaultPlayer]", "Name=Saved"})) << c.name;
        EXPECT_TRUE(fs::exists(folder / "User.ini.bak")) << c.name;
        EXPECT_EQ(readBytes(d.install / "User.ini"), crlf({"[DefaultPlayer]", "Name=Installed"})) << c.name;
        EXPECT_FALSE(fs::exists(d.install / "User.ini.bak")) << c.name;
    }
}

TEST(FileMenu, OpenWithoutEitherNameOrCancelledReloadsFromTheSameFolder) {
    // An empty answer (the dialog cancelled) and a file named neither User.ini nor UT2004.ini both
    // reload from the folder already in use.
    for (const std::string& answer : {std::string(), std::string("/somewhere/else/Settings.ini")}) {
        Desk d;
        d.s.files.answers.push_back(answer);
        // An unsaved edit plus a User.ini changed on disk show that the reload reads the files
        // again and drops what was typed.
        d.ini->RTB_Aliases.userTypes("Aliases[0]=(Command=\"typed\",Alias=Lost)");
        writeBytes(d.install / "User.ini", crlf({"[DefaultPlayer]", "Name=ChangedOnDisk"}));
        d.ini->mnuFileOpen_Click();
        EXPECT_EQ(slashed(d.ini->state.SystemFolder), slashed(d.install.string() + "/")) << answer;
        EXPECT_EQ(d.loadedName(), "ChangedOnDisk") << answer << ": the files are read again";
        EXPECT_EQ(d.ini->RTB_Aliases.text(), "") << answer << ": unsaved edits are dropped";
    }
}

// With no home or game folder known, the load must not fall back on the working folder. The
// current path is switched to a folder holding its own tagged pair so that any such read shows,
// and the path is restored before the last checks.
TEST(FileMenu, WithoutAnyHomeFolderNothingIsReadOrWrittenInTheWorkingFolder) {
    TempDir root;
    const fs::path working = root.path() / "working";
    const fs::path program = root.path() / "Brevane";
    Desk::put(working, "WorkingFolder");
    Desk::put(program / "Default", "Default");
    const fs::path before = fs::current_path();
    fs::current_path(working);

    ScriptedServices s;
    brevane::INI ini(s.services(), program.string() + "/");
    brevane::LocateOptions nothingKnown; // no HOME, no XDG_DATA_HOME, no WINEPREFIX, no game folder
    nothingKnown.programFolder = program.string();
    // These options locate nothing, so the load must read nothing and show one message that
    // mentions HOME and says the window edits nothing.
    ini.Form_Load(brevane::locateInstallation(nothingKnown));
    EXPECT_FALSE(ini.state.documentsLoaded);
    EXPECT_EQ(brevane::GetVal(ini.state.userIni, "Name"), "") << "the working folder's User.ini was read";
    ASSERT_EQ(s.messages.shown.size(), 1u);
    EXPECT_NE(s.messages.shown[0].text.find("HOME"), std::string::npos) << s.messages.shown[0].text;
    EXPECT_NE(s.messages.shown[0].text.find("edits nothing"), std::string::npos) << s.messages.shown[0].text;

    // The default copies have no installation to go to either.
    ini.mnuFileNew_Click();
    EXPECT_EQ(brevane::GetVal(ini.state.userIni, "Name"), "Default");
    // With the Default copies loaded but no installation known, the save has nowhere to write and
    // returns false.
    EXPECT_FALSE(ini.saveDocuments());
    fs::current_path(before);
    EXPECT_EQ(readBytes(working / "User.ini"), crlf({"[DefaultPlayer]", "Name=WorkingFolder"}));
    EXPECT_FALSE(fs::exists(working / "User.ini.bak"));
}

// New reads the program's Default folder. The following Save redirects into the installed System
// folder and clears DefaultsLoaded. It backs up the installation's previous User.ini as
// User.ini.bak and leaves the Default copies and their folder untouched.
TEST(FileMenu, NewLoadsTheDefaultCopiesAndSaveWritesThemIntoTheInstallation) {
    Desk d;
    d.ini->mnuFileNew_Click();
    EXPECT_TRUE(d.ini->state.DefaultsLoaded);
    EXPECT_EQ(slashed(d.ini->state.SystemFolder), slashed((d.program / "Default").string() + "/"));
    EXPECT_EQ(d.loadedName(), "Default");

    d.ini->frmFileSave_Click();
    EXPECT_TRUE(d.s.messages.shown.empty());
    EXPECT_FALSE(d.ini->state.DefaultsLoaded);
    EXPECT_EQ(slashed(d.ini->state.SystemFolder), slashed(d.install.string() + "/"));
    // A file that ended with a line break keeps it, and gains no empty line.
    EXPECT_EQ(readBytes(d.install / "User.ini"), crlf({"[DefaultPlayer]", "Name=Default"}));
    EXPECT_EQ(readBytes(d.install / "UT2004.ini"), crlf({"[URL]", "Port=Default"}));
    EXPECT_EQ(readBytes(d.install / "User.ini.bak"), crlf({"[DefaultPlayer]", "Name=Installed"}));
    EXPECT_EQ(readBytes(d.program / "Default" / "User.ini"), crlf({"[DefaultPlayer]", "Name=Default"}));
    EXPECT_FALSE(fs::exists(d.program / "Default" / "User.ini.bak"));
}

// After New, an Open changes the files read but keeps DefaultsLoaded. The next save therefore
// still writes into the installation and leaves the opened Backup folder as it was.
TEST(FileMenu, OpenAfterNewKeepsTheSaveGoingIntoTheInstallation) {
    Desk d;
    const fs::path backup = d.root.path() / "Backup";
    Desk::put(backup, "Backup");
    d.ini->mnuFileNew_Click();
    d.s.files.answers.push_back((backup / "User.ini").string());
    d.ini->mnuFileOpen_Click();
    EXPECT_EQ(d.loadedName(), "Backup");
    EXPECT_TRUE(d.ini->state.DefaultsLoaded) << "Open leaves the flag of File > New alone";
    d.ini->frmFileSave_Click();
    EXPECT_EQ(readBytes(d.install / "User.ini"), crlf({"[DefaultPlayer]", "Name=Backup"}));
    EXPECT_EQ(readBytes(backup / "User.ini"), crlf({"[DefaultPlayer]", "Name=Backup"}));
    EXPECT_FALSE(d.ini->state.DefaultsLoaded);

    // Once that save has happened, a folder opened later is saved back into itself.
    d.s.files.answers.push_back((backup / "User.ini").string());
    // The first save cleared DefaultsLoaded, so this save goes to the Backup folder the Open
    // picked and makes its .bak there.
    d.ini->mnuFileOpen_Click();
    d.ini->pages.playerProfile.tbx_Name.userTypes("Saved");
    d.ini->frmFileSave_Click();
    EXPECT_EQ(readBytes(backup / "User.ini"), crlf({"[DefaultPlayer]", "Name=Saved"}));
    EXPECT_TRUE(fs::exists(backup / "User.ini.bak"));
}

// With the Default folder gone, New names the missing Default User.ini. The save then reports
// "Nothing was saved" and leaves the installation's files without a backup.
TEST(FileMenu, NewWithoutTheDefaultFolderSaysSoAndASaveWritesNothing) {
    Desk d;
    fs::remove_all(d.program / "Default");
    d.ini->mnuFileNew_Click();
    ASSERT_EQ(d.s.messages.shown.size(), 1u);
    EXPECT_NE(slashed(d.s.messages.shown[0].text).find(slashed((d.program / "Default" / "User.ini").string())),
              std::string::npos);

    d.ini->frmFileSave_Click();
    ASSERT_EQ(d.s.messages.shown.size(), 2u);
    EXPECT_EQ(d.s.messages.shown[1].text.rfind("Nothing was saved", 0), 0u) << d.s.messages.shown[1].text;
    EXPECT_EQ(readBytes(d.install / "User.ini"), crlf({"[DefaultPlayer]", "Name=Installed"}));
    EXPECT_EQ(readBytes(d.install / "UT2004.ini"), crlf({"[URL]", "Port=Installed"}));
    EXPECT_FALSE(fs::exists(d.install / "User.ini.bak"));
}

TEST(FileMenu, AFailedSaveNamesTheFileAndReasonAndReplacesNeitherFile) {
    Desk d;
    // Something no user can write over, root included: UT2004.ini has become a folder.
    fs::remove(d.install / "UT2004.ini");
    fs::create_directory(d.install / "UT2004.ini");
    // An edit is made so that the save has something to write.
    d.ini->RTB_TextToSpeechAlias.userTypes("Aliases=(MatchWords=(\"gg\"),ReplaceWord=\"good game\")");
    // The save must stop with one Critical message that names UT2004.ini, and User.ini must keep
    // its bytes.
    EXPECT_FALSE(d.ini->saveDocuments());
    ASSERT_EQ(d.s.messages.shown.size(), 1u);
    const std::string& text = d.s.messages.shown[0].text;
    EXPECT_NE(slashed(text).find(slashed((d.install / "UT2004.ini").string())), std::string::npos) << text;
    EXPECT_EQ(d.s.messages.shown[0].icon, tk::MessageIcon::Critical);
    EXPECT_EQ(readBytes(d.install / "User.ini"), crlf({"[DefaultPlayer]", "Name=Installed"}));
    // Afterwards the folder may hold only the two names and the save lock's file, so no temporary
    // or backup file is left behind.
    for (const auto& entry : fs::directory_iterator(d.install))
        EXPECT_TRUE(entry.path().filename() == "User.ini" || entry.path().filename() == "UT2004.ini" ||
                    entry.path().filename() == brevane::SaveLock::kFileName)
            << "left behind: " << entry.path();
}

} // namespace

namespace {

// Lists two installations, the original and a second one under a Steam library, and makes an
// unsaved edit. Picking the second must ask about the edits first: Cancel changes nothing, and
// Discard loads the other folder, sets every path from it, and reports its game folder to
// rememberGameFolder.
TEST(FileMenu, InstallationsOpensThePickedInstallationAfterTheUnsavedEditsQuestionAndRemembersIt) {
    Desk d;
    const fs::path other = d.root.path() / "Steam" / "Unreal Tournament 2004" / "System";
    Desk::put(other, "Steam");
    brevane::LocateResult& found = d.ini->installation;
    for (const fs::path& system : {d.install, other}) {
        brevane::Installation installation;
        installation.systemFolder = system.string() + "/";
        installation.source = brevane::InstallationSource::Steam;
        installation.foundBy = "the Steam library folder";
        found.installations.push_back(installation);
    }
    std::vector<std::string> remembered;
    // Records each folder the window asks to remember, so the test can check when and with what it
    // is called.
    d.ini->rememberGameFolder = [&](const std::string& folder) { remembered.push_back(folder); };
    d.ini->RTB_Aliases.userTypes("Aliases[0]=(Command=\"typed\",Alias=Unsaved)");

    // The scripted answer to the unsaved-edits question: Cancel must stop the switch before
    // anything is loaded or remembered.
    d.s.messages.answers = {tk::MessageAnswer::Cancel};
    d.ini->mnuInstallation_Click(1);
    EXPECT_EQ(d.loadedName(), "Installed") << "Cancel keeps the window and its edits";
    EXPECT_TRUE(remembered.empty());

    d.s.messages.answers = {tk::MessageAnswer::Discard};
    d.ini->mnuInstallation_Click(1);
    EXPECT_EQ(d.loadedName(), "Steam");
    EXPECT_EQ(d.ini->state.SystemFolder, other.string() + "/");
    EXPECT_EQ(d.ini->state.InstalledSystemFolder, other.string() + "/");
    EXPECT_EQ(d.ini->state.GamePath, other.string() + "/UT2004.exe");
    EXPECT_EQ(d.ini->installation.source, brevane::InstallationSource::Steam);
    // The folder remembered is the System folder's parent, the game's own folder, not the System
    // folder itself.
    EXPECT_EQ(remembered, std::vector<std::string>{other.parent_path().string()});
    EXPECT_EQ(d.ini->installation.installations.size(), 2u) << "the list stays for the next pick";
}

} // namespace
