/*
 * Tests locateInstallation across every place a game installation can be found: Wine and Proton
 * prefixes read through their registry file, the native port, Flatpak, Steam libraries, the macOS
 * port, a remembered folder, the game-dir option and variable, and a sandbox built when nothing is
 * found. Each test builds a fake home or prefix in a TempDir and passes it in through
 * LocateOptions. A folder counts only when it holds both User.ini and UT2004.ini. Of several
 * installations, the one whose User.ini was written last opens, unless the user picked a folder.
 * winePathToLocal and steamLibrariesIn are also checked on their own.
 */
#include "documents/installation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include "support/test_support.h"

namespace brevane {
namespace {

namespace fs = std::filesystem;
using testing_support::fixture;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// A Wine prefix as the game's installer leaves it: the registry file, drive C: and its dosdevices link.
void makeWinePrefix(const fs::path& prefix, const std::string& regFixture, const fs::path& gameFolder) {
    // dosdevices/c: links to ../drive_c, and winePathToLocal resolves drive C: through that link;
    // drive D: gets no link, so it maps to nothing.
    fs::create_directories(prefix / "dosdevices");
    fs::create_directories(prefix / "drive_c");
    fs::copy_file(fixture(regFixture + "/system.reg"), prefix / "system.reg");
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
    // An empty gameFolder creates no game folder; most tests make the System folder themselves
    // with gameFiles.
    if (!gameFolder.empty()) fs::create_directories(prefix / "drive_c" / gameFolder);
}

std::string folderOf(const fs::path& path) {
    // canonical resolves the dosdevices link and any other symlink, and it requires the path to
    // exist; the trailing slash matches the form of the folders in LocateResult.
    return fs::canonical(path).string() + "/";
}

/// A System folder holding both files, User.ini written `age` ago.
void gameFiles(const fs::path& system, std::chrono::minutes age = std::chrono::minutes(0)) {
    writeBytes(system / "User.ini", "[DefaultPlayer]\r\n");
    writeBytes(system / "UT2004.ini", "[Engine.Engine]\r\n");
    // Backdating only User.ini by `age` is what orders installations by when they were last
    // played; UT2004.ini keeps the current time.
    fs::last_write_time(system / "User.ini", fs::file_time_type::clock::now() - age);
}

// Points home and the program folder into the TempDir. Only home is created, so the program folder
// holds no Default/ copies unless a test writes them.
LocateOptions optionsWithHome(const TempDir& dir) {
    LocateOptions options;
    options.environment.home = (dir.path() / "home").string();
    options.programFolder = (dir.path() / "program").string();
    fs::create_directories(dir.path() / "home");
    return options;
}

// With no winePrefix set, the search reads home/.wine. The fixture's registry leads to
// Games/UT2004 on drive C:, and GamePath is the System folder plus UT2004.exe.
TEST(Installation, FindsTheGameInTheDefaultWinePrefix) {
    SKIP_ON_WINDOWS("a Wine prefix: Windows reads its own registry");
    TempDir dir;
    LocateOptions options = optionsWithHome(dir);
    makeWinePrefix(dir.path() / "home/.wine", "documents/wine", "");
    gameFiles(dir.path() / "home/.wine/drive_c/Games/UT2004/System");
    LocateResult result = locateInstallation(options);
    const std::string system = folderOf(dir.path() / "home/.wine/drive_c/Games/UT2004/System");
    EXPECT_EQ(result.source, InstallationSource::WineRegistry);
    EXPECT_FALSE(result.sandbox);
    EXPECT_EQ(result.SystemFolder, system);
    EXPECT_EQ(result.InstalledSystemFolder, system);
    EXPECT_EQ(result.GamePath, system + "UT2004.exe");
}

TEST(Installation, ANonAsciiRegistryFolderUnderANonAsciiHomeIsFound) {
    SKIP_ON_WINDOWS("a Wine prefix: Windows reads its own registry");
    TempDir dir;
    LocateOptions options;
    options.environment.home = (dir.path() / "h\xC3\xB6m\xC3\xA9").string(); // "hömé"
    options.programFolder = (dir.path() / "program").string();
    const fs::path prefix = fs::path(*options.environment.home) / ".wine";
    makeWinePrefix(prefix, "documents/wine", "");
    // Wine writes "É" as the UTF-16 escape \x00c9 (four digits, as a hex digit follows).
    writeBytes(prefix / "system.reg", "WINE REGISTRY Version 2\n"
                                      "[Software\\\\Unreal Technology\\\\Installed Apps\\\\UT2004] 1700000000\n"
                                      "\"Folder\"=\"C:\\\\Jeux\\\\Unreal \\x00c9dition\"\n");
    // The literal is split because a hex escape keeps reading hex digits, and "d" is one; without
    // the split \x89d would become a single escape.
    const fs::path system = prefix / "drive_c/Jeux/Unreal \xC3\x89"
                                     "dition/System"; // UTF-8 on disk
    gameFiles(system);
    LocateResult result = locateInstallation(options);
    // On failure the message lists the places looked at, which shows why the search missed.
    EXPECT_EQ(result.source, InstallationSource::WineRegistry) << installationNotFoundMessage(result);
    EXPECT_EQ(result.SystemFolder, folderOf(system));
}

TEST(Installation, FindsA64BitPrefixEntryWhateverTheLetterCase) {
    SKIP_ON_WINDOWS("a Wine prefix: Windows reads its own registry");
    TempDir dir;
    LocateOptions options = optionsWithHome(dir);
    // The registry says c:\games\ut2004\ ; the disk has Games/UT2004/system.
    makeWinePrefix(dir.path() / "prefix64", "documents/wine64", "");
    gameFiles(dir.path() / "prefix64/drive_c/Games/UT2004/system");
    // winePrefix points the search at this prefix instead of home/.wine. Folder names are matched
    // regardless of letter case, because the registry's lower-case path must reach
    // Games/UT2004/system.
    options.environment.winePrefix = (dir.path() / "prefix64").string();
    LocateResult result = locateInstallation(options);
    EXPECT_EQ(result.source, InstallationSource::WineRegistry);
    EXPECT_EQ(result.SystemFolder, folderOf(dir.path() / "prefix64/drive_c/Games/UT2004/system"));
}

TEST(Installation, WinePathsGoThroughTheDriveLinks) {
    SKIP_ON_WINDOWS("a Wine prefix: Windows reads its own registry");
    TempDir dir;
    makeWinePrefix(dir.path() / "p", "documents/wine", "Games/UT2004");
    const std::string prefix = (dir.path() / "p").string();
    const std::string game = fs::canonical(dir.path() / "p/drive_c/Games/UT2004").string();
    struct Case {
        std::string windows;
        std::optional<std::string> local;
    } cases[] = {
        {"C:\\Games\\UT2004", game},          {"c:\\GAMES\\ut2004\\", game},       {"C:/Games/UT2004", game},
        {"D:\\Games\\UT2004", std::nullopt}, // no link for drive D:
        {"C:\\Games\\Missing", std::nullopt}, {"\\\\server\\share", std::nullopt}, {"", std::nullopt},
    };
    // A trailing backslash, forward slashes and any letter case all reach the same canonical
    // folder. A missing folder, a UNC path or an empty string gives nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(winePathToLocal(prefix, c.windows), c.local) << c.windows;
}

// The registry names Games/UT2004, but nothing exists there, so the search moves on to
// home/.ut2004/System and reports the native port.
TEST(Installation, RegisteredFolderThatIsGoneFallsBackToTheNativePort) {
    SKIP_ON_WINDOWS("a Wine prefix: Windows reads its own registry");
    TempDir dir;
    LocateOptions options = optionsWithHome(dir);
    makeWinePrefix(dir.path() / "home/.wine", "documents/wine", "");
    gameFiles(dir.path() / "home/.ut2004/System");
    LocateResult result = locateInstallation(options);
    EXPECT_EQ(result.source, InstallationSource::NativePort);
    EXPECT_EQ(result.SystemFolder, (dir.path() / "home/.ut2004/System").string() + "/");
    EXPECT_EQ(result.GamePath, result.SystemFolder + "UT2004.exe");
}

// Each layout players have, built in a fake home: what the folder would be, and how it is reached.
struct Layout {
    const char* name;
    InstallationSource source;
    const char* system; ///< under the home
    /// Makes what the layout needs besides the System folder's files (a prefix, a library list).
    std::function<void(const fs::path& home)> prepare;
};

// Built once in a static. The pairing test relies on this order, because it matches each layout
// with the one three places further on.
const std::vector<Layout>& layouts() {
    static const std::vector<Layout> all = {
        {"a Wine prefix", InstallationSource::WineRegistry, ".wine/drive_c/Games/UT2004/System",
         [](const fs::path& home) { makeWinePrefix(home / ".wine", "documents/wine", ""); }},
        {"Steam's Proton prefix", InstallationSource::WineRegistry,
         ".local/share/Steam/steamapps/compatdata/13230/pfx/drive_c/Games/UT2004/System",
         [](const fs::path& home) {
             // The Proton prefix uses the same registry fixture, only placed deeper under Steam's
             // folder.
             makeWinePrefix(home / ".local/share/Steam/steamapps/compatdata/13230/pfx", "documents/wine", "");
         }},
        {"the community patch's native port", InstallationSource::NativePort, ".ut2004/System",
         [](const fs::path& home) { fs::create_directories(home / ".local/share/OldUnreal/UT2004/System"); }},
        {"the Flatpak build", InstallationSource::Flatpak, ".var/app/com.epicgames.ut2004/.ut2004/System",
         nullptr},
        {"Steam's own library", InstallationSource::Steam,
         ".steam/steam/steamapps/common/Unreal Tournament 2004/System", nullptr},
        {"a library libraryfolders.vdf lists", InstallationSource::Steam,
         "games/SteamLibrary/steamapps/common/Unreal Tournament 2004/System",
         [](const fs::path& home) {
             // The list names Steam's own folder and a second library; the game is found under the
             // second library's steamapps/common.
             writeBytes(home / ".local/share/Steam/steamapps/libraryfolders.vdf",
                        "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                            (home / ".local/share/Steam").string() + "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                            (home / "games/SteamLibrary").string() +
                            "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"13230\"\t\t\"2760114563\"\n\t\t}\n\t}\n}\n");
         }},
        {"the macOS port", InstallationSource::MacPort, "Library/Application Support/UT2004/System", nullptr},
    };
    return all;
}

// Alone in a fresh home, each layout gives exactly one installation, with its own source and its
// canonical System folder.
TEST(Installation, EachLayoutIsFoundAlone) {
    SKIP_ON_WINDOWS("the layouts of Linux and macOS");
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        TempDir dir;
        LocateOptions options = optionsWithHome(dir);
        const fs::path home = dir.path() / "home";
        if (layout.prepare) layout.prepare(home);
        gameFiles(home / layout.system);
        const LocateResult result = locateInstallation(options);
        EXPECT_EQ(result.source, layout.source) << installationNotFoundMessage(result);
        EXPECT_EQ(result.SystemFolder, folderOf(home / layout.system));
        ASSERT_EQ(result.installations.size(), 1u);
        EXPECT_EQ(result.installations[0].systemFolder, result.SystemFolder);
    }
}

TEST(Installation, OfTwoInstallationsTheOnePlayedLastOpensUnlessOneWasPicked) {
    SKIP_ON_WINDOWS("the layouts of Linux and macOS");
    const std::vector<Layout>& all = layouts();
    for (std::size_t older = 0; older < all.size(); ++older) {
        // With seven layouts, an offset of three never pairs a layout with itself: older 5 (the
        // library list) pairs with 1 (Proton), and older 6 pairs with 2.
        const Layout& newer = all[(older + 3) % all.size()];
        SCOPED_TRACE(std::string(all[older].name) + " and " + newer.name);
        TempDir dir;
        LocateOptions options = optionsWithHome(dir);
        const fs::path home = dir.path() / "home";
        for (const Layout* layout : {&all[older], &newer})
            if (layout->prepare) layout->prepare(home);
        // The older layout's User.ini is set an hour back, so the newer one wins on time.
        gameFiles(home / all[older].system, std::chrono::minutes(60));
        gameFiles(home / newer.system);

        LocateResult result = locateInstallation(options);
        EXPECT_EQ(result.SystemFolder, folderOf(home / newer.system));
        // Installations are listed newest first, so the older one is second.
        ASSERT_EQ(result.installations.size(), 2u);
        EXPECT_EQ(result.installations[1].systemFolder, folderOf(home / all[older].system));

        // The folder the user picked opens, whatever was played since.
        options.rememberedFolder = (home / all[older].system).parent_path().string();
        result = locateInstallation(options);
        EXPECT_EQ(result.SystemFolder, folderOf(home / all[older].system));
        EXPECT_EQ(result.source, all[older].source) << "what found it stays";
        // The picked folder is also found by its own layout, yet it appears only once among the
        // two entries.
        EXPECT_EQ(result.installations.size(), 2u) << "the picked folder is listed once";
    }
}

TEST(Installation, AFolderWithoutBothFilesIsNoInstallation) {
    SKIP_ON_WINDOWS("the layouts of Linux and macOS");
    TempDir dir;
    LocateOptions options = optionsWithHome(dir);
    const fs::path home = dir.path() / "home";
    // A folder holding only User.ini is skipped, and so is the picked folder while it is still
    // empty, so Flatpak is the only installation found.
    writeBytes(home / ".ut2004/System/User.ini", "[DefaultPlayer]\r\n"); // the game has not written UT2004.ini
    gameFiles(home / ".var/app/com.epicgames.ut2004/.ut2004/System", std::chrono::minutes(60));
    options.rememberedFolder = (home / "picked").string();
    LocateResult result = locateInstallation(options);
    EXPECT_EQ(result.source, InstallationSource::Flatpak);
    EXPECT_EQ(result.installations.size(), 1u);

    // A picked folder no other place finds (a copy on another disk) opens once it holds the files.
    gameFiles(home / "picked/System", std::chrono::minutes(120));
    result = locateInstallation(options);
    // The picked copy wins even though its User.ini is two hours old, an hour older than the
    // Flatpak one.
    EXPECT_EQ(result.source, InstallationSource::Remembered);
    EXPECT_EQ(result.SystemFolder, folderOf(home / "picked/System"));
    EXPECT_EQ(result.installations.size(), 2u);
}

// In the current form, each numbered block holds a "path" key, and escaped quotes inside it are
// unescaped. In the older form, numbered keys map straight to paths and other keys are skipped.
// Libraries come back in file order.
TEST(Installation, SteamLibraryListsInBothForms) {
    const std::string current =
        "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/me/.local/share/Steam\"\n"
        "\t\t\"apps\"\n\t\t{\n\t\t\t\"13230\"\t\t\"2760114563\"\n\t\t}\n\t}\n"
        "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/Steam \\\"Library\\\"\"\n\t}\n}\n";
    EXPECT_EQ(steamLibrariesIn(current),
              (std::vector<std::string>{"/home/me/.local/share/Steam", "/mnt/games/Steam \"Library\""}));
    const std::string older =
        "\"LibraryFolders\"\r\n{\r\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\r\n"
        "\t\"ContentStatsID\"\t\t\"-123\"\r\n\t\"1\"\t\t\"/media/disk/SteamLibrary\"\r\n}\r\n";
    EXPECT_EQ(steamLibrariesIn(older), std::vector<std::string>{"/media/disk/SteamLibrary"});
}

// The option wins over the variable, and both override the Wine prefix that would otherwise be
// found. An empty option counts as not given. The option folder need not exist, and a relative one
// is made absolute against the current directory. A trailing slash is not doubled, and an existing
// lower-case system folder keeps its case.
TEST(Installation, OptionThenVariableOverrideDiscovery) {
    SKIP_ON_WINDOWS("a Wine prefix: Windows reads its own registry");
    TempDir dir;
    LocateOptions options = optionsWithHome(dir);
    makeWinePrefix(dir.path() / "home/.wine", "documents/wine", "Games/UT2004/System");
    fs::create_directories(dir.path() / "opt/System");
    fs::create_directories(dir.path() / "var/system");
    const std::string opt = dir.folder() + "opt";
    const std::string var = dir.folder() + "var";
    struct Case {
        std::optional<std::string> option;
        std::optional<std::string> variable;
        InstallationSource source;
        std::string system;
    } cases[] = {
        {opt, var, InstallationSource::GameDirOption, opt + "/System/"},
        {opt + "/", std::nullopt, InstallationSource::GameDirOption, opt + "/System/"},
        {std::nullopt, var, InstallationSource::GameDirVariable, var + "/system/"},
        {std::string(), var, InstallationSource::GameDirVariable, var + "/system/"}, // empty = not given
        {dir.folder() + "absent", std::nullopt, InstallationSource::GameDirOption,
         dir.folder() + "absent/System/"},
        {"relative/game", std::nullopt, InstallationSource::GameDirOption,
         fs::absolute("relative/game").string() + "/System/"},
    };
    for (const auto& c : cases) {
        options.gameDir = c.option;
        options.environment.brevaneGameDir = c.variable;
        LocateResult result = locateInstallation(options);
        EXPECT_EQ(result.source, c.source) << c.system;
        EXPECT_EQ(result.SystemFolder, c.system);
        EXPECT_EQ(result.GamePath, c.system + "UT2004.exe");
        EXPECT_FALSE(result.sandbox);
    }
}

TEST(Installation, NothingFoundMakesASandboxFromTheDefaultCopies) {
    SKIP_ON_WINDOWS("the places looked at and the sandbox under HOME are those of Linux");
    TempDir dir;
    LocateOptions options = optionsWithHome(dir);
    writeBytes(dir.path() / "program/Default/User.ini", "[DefaultPlayer]\r\n");
    writeBytes(dir.path() / "program/Default/UT2004.ini", "[URL]\r\n");
    // With no xdgDataHome, the sandbox sits under home/.local/share.
    const std::string sandbox = (dir.path() / "home/.local/share/brevane/System").string() + "/";

    LocateResult result = locateInstallation(options);
    EXPECT_TRUE(result.sandbox);
    EXPECT_EQ(result.source, InstallationSource::Sandbox);
    EXPECT_EQ(result.SystemFolder, sandbox);
    EXPECT_EQ(result.InstalledSystemFolder, sandbox);
    EXPECT_EQ(result.GamePath, sandbox + "UT2004.exe");
    EXPECT_EQ(result.sandboxError, "");
    // The sandbox is filled with the Default/ copies from the program folder.
    EXPECT_EQ(readBytes(sandbox + "User.ini"), "[DefaultPlayer]\r\n");
    EXPECT_EQ(readBytes(sandbox + "UT2004.ini"), "[URL]\r\n");

    const std::string message = installationNotFoundMessage(result);
    // Four places are looked at, in this order: the Wine registry file, the native port, Flatpak
    // and the macOS port. The message names each of them and the sandbox.
    ASSERT_EQ(result.placesLooked.size(), 4u);
    EXPECT_NE(result.placesLooked[0].find(dir.folder() + "home/.wine/system.reg"), std::string::npos);
    EXPECT_NE(result.placesLooked[1].find(dir.folder() + "home/.ut2004/System/"), std::string::npos);
    EXPECT_NE(result.placesLooked[2].find(dir.folder() + "home/.var/app/com.epicgames.ut2004/.ut2004/System/"),
              std::string::npos);
    EXPECT_NE(result.placesLooked[3].find(dir.folder() + "home/Library/Application Support/UT2004/System/"),
              std::string::npos);
    for (const auto& place : result.placesLooked)
        EXPECT_NE(message.find(place), std::string::npos);
    EXPECT_NE(message.find(sandbox), std::string::npos);

    // A second start keeps what the user saved in the sandbox.
    writeBytes(sandbox + "User.ini", "edited\r\n");
    // The copies are written only when the sandbox lacks them, so the edit survives a second
    // search.
    result = locateInstallation(options);
    EXPECT_EQ(readBytes(sandbox + "User.ini"), "edited\r\n");
}

// An absolute xdgDataHome replaces home/.local/share. The sandbox folder is created even with no
// Default/ copies, and sandboxError then names the missing file.
TEST(Installation, SandboxFollowsXdgDataHomeAndReportsMissingCopies) {
    SKIP_ON_WINDOWS("the places looked at and the sandbox under HOME are those of Linux");
    TempDir dir;
    LocateOptions options = optionsWithHome(dir);
    options.environment.xdgDataHome = (dir.path() / "data").string();
    LocateResult result = locateInstallation(options);
    EXPECT_TRUE(result.sandbox);
    EXPECT_EQ(result.SystemFolder, (dir.path() / "data/brevane/System").string() + "/");
    EXPECT_TRUE(fs::is_directory(result.SystemFolder));
    EXPECT_NE(result.sandboxError.find("Default/User.ini"), std::string::npos) << result.sandboxError;

    options.environment.xdgDataHome = "relative/data"; // not absolute: ignored
    EXPECT_EQ(locateInstallation(options).SystemFolder,
              (dir.path() / "home/.local/share/brevane/System").string() + "/");
}

#ifndef _WIN32
// Whether HOME is unset or empty, fromProcess falls back to the home folder that the user database
// gives for the current user. The test puts HOME back afterwards when it was set before it
// started.
TEST(Installation, WithoutHomeTheUserDatabaseNamesTheHomeFolder) {
    const char* saved = std::getenv("HOME");
    const std::string savedHome = saved ? saved : "";
    // The expected folder comes from getpwuid, so it does not depend on HOME.
    const struct passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    for (bool emptyInsteadOfUnset : {false, true}) {
        if (emptyInsteadOfUnset)
            ::setenv("HOME", "", 1);
        else
            ::unsetenv("HOME");
        EXPECT_EQ(LocateEnvironment::fromProcess().home, std::optional<std::string>(entry->pw_dir));
    }
    if (saved) ::setenv("HOME", savedHome.c_str(), 1);
}
#endif

} // namespace
} // namespace brevane
