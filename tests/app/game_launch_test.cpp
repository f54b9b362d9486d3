// Play's search for the game's program over fake installations: the native port's start programs on
// the PATH, in the --game-dir folder and in the usual install folders, and UT2004.exe under Wine with
// its own prefix.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_launch.h"
#include "support/test_support.h"

#ifndef _WIN32
namespace {

using namespace testing_support;
namespace fs = std::filesystem;
using brevane::findGame;
using brevane::GameSearch;

// Writes a two-byte-long shell script header and then replaces the file's permissions: owner_all
// keeps the owner's execute bit, while the other form drops it, so a file created with executable
// false exists and is readable but must be passed over by the search.
void program(const fs::path& path, bool executable = true) {
    writeBytes(path, "#!/bin/sh\n");
    fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

// Each case gets its own temporary root, so no program from an earlier case can be found by a
// later one. Taken together, the cases fix this order: the --game-dir folder, then the PATH, then
// the install folders in the order given (usr, opt, home). Within a folder, the launcher comes
// before System/ut2004-bin, UT2004 before the amd64 binary, and the amd64 binary before the 32-bit
// one. SystemARM64/UT2004 is taken only when arm64 is set.
TEST(GameLaunch, FindsTheNativePortsStartProgramInOrder) {
    struct Case {
        const char* name;
        // A leading "-" is stripped before the file is written and marks it as created without the
        // execute bit, so "-bin/ut2004" becomes a non-executable bin/ut2004.
        std::vector<std::string> programs;   ///< under the root; "-" in front: not executable
        std::string gameDir;                 ///< under the root, or ""
        std::optional<std::string> expected; ///< under the root
        bool arm64 = false;
    };
    const Case cases[] = {
        {"ut2004 on the PATH", {"bin/ut2004", "usr/ut2004/ut2004"}, "", "bin/ut2004"},
        {"the port's own launcher",
         {"usr/ut2004/ut2004", "usr/ut2004/System/ut2004-bin"},
         "",
         "usr/ut2004/ut2004"},
        {"the 64-bit binary before the 32-bit one",
         {"opt/ut2004/System/ut2004-bin", "opt/ut2004/System/ut2004-bin-linux-amd64"},
         "",
         "opt/ut2004/System/ut2004-bin-linux-amd64"},
        {"the folders in order", {"home/ut2004/System/ut2004-bin", "opt/ut2004/ut2004"}, "", "opt/ut2004/ut2004"},
        {"the home folder last", {"home/ut2004/System/ut2004-bin"}, "", "home/ut2004/System/ut2004-bin"},
        {"a file that may not run is no program", {"-bin/ut2004", "-usr/ut2004/ut2004"}, "", std::nullopt},
        {"the folder the user named comes first",
         {"bin/ut2004", "games/UT/System/ut2004-bin"},
         "games/UT",
         "games/UT/System/ut2004-bin"},
        {"the community patch's program before the last official patch's",
         {"opt/ut2004/System/ut2004-bin-linux-amd64", "opt/ut2004/System/UT2004"},
         "",
         "opt/ut2004/System/UT2004"},
        {"the arm64 program on arm64",
         {"opt/ut2004/System/UT2004", "opt/ut2004/SystemARM64/UT2004"},
         "",
         "opt/ut2004/SystemARM64/UT2004",
         true},
        {"no arm64 program elsewhere", {"opt/ut2004/SystemARM64/UT2004"}, "", std::nullopt},
        {"nothing anywhere", {}, "", std::nullopt},
    };
    // An empty expected means no program may be found; the message must then name every place that
    // was looked in.
    for (const Case& c : cases) {
        TempDir root;
        // bin is created even when no case program lives there, so the PATH entry always names an
        // existing folder.
        fs::create_directories(root.path() / "bin");
        for (std::string p : c.programs) {
            // p is a copy of the case's string, so erasing the marker leaves the case itself
            // untouched for the next run of the loop.
            const bool executable = p[0] != '-';
            if (!executable) p.erase(0, 1);
            program(root.path() / p, executable);
        }
        GameSearch search;
        // This path is never created, so the Windows route always fails here and only the native
        // search can produce a command.
        search.GamePath = root.folder() + "games/UT/System/UT2004.exe"; // not there: no Windows game
        if (!c.gameDir.empty()) search.gameDir = root.folder() + c.gameDir;
        // The leading ":" puts an empty entry in front of the real folder; every case expects that
        // empty entry to contribute nothing.
        search.pathVariable = ":" + root.folder() + "bin";
        search.nativeFolders = {root.folder() + "usr/ut2004", root.folder() + "opt/ut2004",
                                root.folder() + "home/ut2004"};
        search.arm64 = c.arm64;
        const brevane::FoundGame found = findGame(search);
        if (!c.expected) {
            // gtest evaluates the streamed message only when the expectation fails, which happens
            // only when a command was found, so command is dereferenced only when it holds a
            // value.
            EXPECT_FALSE(found.command) << c.name << ": " << found.command->program;
            const std::string message = brevane::gameNotFoundMessage(found);
            // One place is checked for each kind of search: the Windows executable, the PATH, and
            // one start program from each of the three install folders.
            for (const char* place : {"games/UT/System/UT2004.exe", "ut2004 on the PATH", "usr/ut2004/ut2004",
                                      "opt/ut2004/System/ut2004-bin-linux-amd64", "home/ut2004/System/ut2004-bin"})
                EXPECT_NE(message.find(place), std::string::npos) << c.name << ": " << place;
            EXPECT_NE(message.find("--game-dir"), std::string::npos) << c.name;
            continue;
        }
        // ASSERT inside the loop ends the whole test on the first case that finds nothing, so the
        // cases after it are not run.
        ASSERT_TRUE(found.command) << c.name << "\n" << brevane::gameNotFoundMessage(found);
        EXPECT_EQ(found.command->program, root.folder() + *c.expected) << c.name;
        // A native start program runs directly: it gets no arguments and no extra environment,
        // unlike the Wine and Flatpak routes.
        EXPECT_TRUE(found.command->arguments.empty()) << c.name;
        EXPECT_TRUE(found.command->environment.empty()) << c.name;
    }
}

// The last install folder is OldUnreal/UT2004 under the XDG data folder, falling back to
// ~/.local/share when xdgDataHome is empty or relative.
TEST(GameLaunch, TheCommunityPatchsFolderIsSearchedAndTheFlatpakBuildRunsThroughFlatpak) {
    brevane::LocateEnvironment environment;
    environment.home = "/home/me";
    // Calling this again after each change to environment makes every EXPECT below see the current
    // fields.
    const auto folders = [&] { return brevane::nativeInstallFolders(environment); };
    EXPECT_EQ(folders().back(), "/home/me/.local/share/OldUnreal/UT2004");
    environment.xdgDataHome = "/data";
    EXPECT_EQ(folders().back(), "/data/OldUnreal/UT2004");
    // A relative xdgDataHome is ignored, exactly as if it were unset, so the result falls back to
    // the home folder.
    environment.xdgDataHome = "relative";
    EXPECT_EQ(folders().back(), "/home/me/.local/share/OldUnreal/UT2004");

    TempDir root;
    program(root.path() / "bin/flatpak");
    // The native ut2004 on the PATH must lose to the source the locate result names.
    program(root.path() / "bin/ut2004"); // a native port is installed too, but the Flatpak build was found
    brevane::LocateResult flatpak;
    flatpak.source = brevane::InstallationSource::Flatpak;
    flatpak.GamePath = root.folder() + ".var/app/com.epicgames.ut2004/.ut2004/System/UT2004.exe";
    // The third argument is used as the PATH value, so both flatpak and ut2004 are visible to the
    // search.
    const brevane::FoundGame found = findGame(brevane::gameSearchFor(flatpak, {}, root.folder() + "bin"));
    ASSERT_TRUE(found.command);
    EXPECT_EQ(found.command->program, root.folder() + "bin/flatpak");
    // The command is "flatpak run" followed by the application id, not the located UT2004.exe
    // path.
    EXPECT_EQ(found.command->arguments, (std::vector<std::string>{"run", "com.epicgames.ut2004"}));
}

TEST(GameLaunch, AWindowsGameStartsThroughWineInItsOwnPrefix) {
    TempDir root;
    const std::string prefix = root.folder() + "prefixes/ut";
    const std::string exe = prefix + "/drive_c/Games/UT2004/System/UT2004.exe";
    // Two bytes are enough: the test needs the file to exist, and nothing reads its contents.
    writeBytes(exe, "MZ");
    program(root.path() / "bin/wine");
    GameSearch search;
    search.GamePath = exe;
    search.pathVariable = root.folder() + "bin";

    // Found through --game-dir: the prefix is the one the game lies in.
    brevane::FoundGame found = findGame(search);
    // The Wine command passes the executable as its only argument, and WINEPREFIX is the folder
    // above drive_c. In this example that is prefixes/ut, taken from
    // .../prefixes/ut/drive_c/Games/....
    ASSERT_TRUE(found.command);
    EXPECT_EQ(found.command->program, root.folder() + "bin/wine");
    EXPECT_EQ(found.command->arguments, std::vector<std::string>{exe});
    using Variables = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(found.command->environment, (Variables{{"WINEPREFIX", prefix}}));

    // Found through a prefix's registry: that prefix, whatever links the path went through.
    search.winePrefix = root.folder() + "registry-prefix";
    // A winePrefix given in the search replaces the prefix worked out from the game's path.
    EXPECT_EQ(findGame(search).command->environment, (Variables{{"WINEPREFIX", search.winePrefix}}));

    // No wine to start it with: said, not attempted.
    search.pathVariable = root.folder() + "empty";
    found = findGame(search);
    EXPECT_FALSE(found.command);
    EXPECT_NE(brevane::gameNotFoundMessage(found).find("wine on the PATH"), std::string::npos);
}

} // namespace
#endif
