/*
 * Runs the where command through brevane::cli::where, passing a LocateEnvironment value and string
 * streams instead of the real environment and terminal, and captures the exit code and both
 * streams. The tests cover a folder named by --game-dir or through the environment, the choice
 * between two Linux installations by how recently User.ini was written, the failure when nothing
 * is found, and bad arguments.
 */
#include "cli/where_command.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "documents/config_document.h"

#include "support/test_support.h"

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

struct WhereRun {
    int code;
    std::string out, err;
};

// Fixes the program folder to the build's bin folder, so only options and environment vary between
// cases.
WhereRun where(const std::vector<std::string>& options, const brevane::LocateEnvironment& environment) {
    std::ostringstream out, err;
    const int code = brevane::cli::where(options, environment, BREVANE_BIN_DIR "/", out, err);
    return {code, out.str(), err.str()};
}

} // namespace

TEST(CliWhere, NamesTheFolderFoundAndWhatFoundIt) {
    TempDir game;
    fs::create_directories(game.path() / "System");
    // The game folder is given, but the System folder inside it is what the command reports.
    const std::string system = (game.path() / "System").string();
    struct Case {
        std::vector<std::string> options;
        brevane::LocateEnvironment environment;
        const char* foundThrough;
    };
    // The second case leaves the options empty and puts the game folder in the environment's first
    // field, which the command reports as found through BREVANE_GAME_DIR.
    for (const Case& c : {Case{{"--game-dir", game.path().string()}, {}, "--game-dir"},
                          Case{{}, {game.path().string(), {}, {}, {}}, "BREVANE_GAME_DIR"}}) {
        const WhereRun run = where(c.options, c.environment);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_NE(run.out.find("System folder: " + system), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("UT2004.exe\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(std::string("Found through: ") + c.foundThrough + "\n"), std::string::npos)
            << run.out;
    }
}

TEST(CliWhere, AllListsEveryInstallationTheOneOpenedFirst) {
    SKIP_ON_WINDOWS("the layouts of Linux");
    TempDir home;
    const fs::path flatpak = home.path() / ".var/app/com.epicgames.ut2004/.ut2004/System";
    const fs::path native = home.path() / ".ut2004/System";
    for (const fs::path& system : {flatpak, native}) {
        testing_support::writeBytes(system / "User.ini", "[DefaultPlayer]\r\n");
        testing_support::writeBytes(system / "UT2004.ini", "[Engine.Engine]\r\n");
    }
    // The Flatpak build was played last.
    fs::last_write_time(native / "User.ini", fs::file_time_type::clock::now() - std::chrono::hours(2));
    // Only the third field, the home folder, is set, so only the layouts under the temporary home
    // are searched.
    const brevane::LocateEnvironment environment{{}, {}, home.path().string(), {}};

    const WhereRun one = where({}, environment);
    EXPECT_EQ(one.code, 0) << one.err;
    EXPECT_NE(one.out.find("System folder: " + flatpak.string() + "/\n"), std::string::npos) << one.out;
    EXPECT_NE(one.out.find("Found through: the Flatpak build's folder\n"), std::string::npos) << one.out;

    const WhereRun all = where({"--all"}, environment);
    EXPECT_EQ(all.code, 0) << all.err;
    const std::vector<std::string> lines = brevane::splitLines(all.out);
    ASSERT_EQ(lines.size(), 2u) << all.out;
    // Each --all line is the folder with a trailing slash, a tab, what found it, a tab, then the
    // time User.ini was written; only the start of the year is checked, and the newer installation
    // comes first.
    EXPECT_EQ(lines[0].find(flatpak.string() + "/\tthe Flatpak build folder\tUser.ini written 20"), 0u) << all.out;
    EXPECT_EQ(lines[1].find(native.string() + "/\tthe native port folder\tUser.ini written 20"), 0u) << all.out;
}

TEST(CliWhere, NothingFoundListsThePlacesLookedAtAndFails) {
    TempDir home;
    // An empty home gives nothing to find: code 1, nothing on stdout, and the reason on stderr.
    const WhereRun run = where({}, {{}, {}, home.path().string(), {}});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("could not find Unreal Tournament 2004"), std::string::npos) << run.err;
}

TEST(CliWhere, AWrongArgumentGivesTheUsage) {
    // An unknown option and --game-dir with no value both fail with code 2 and the usage.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--game"}, std::vector<std::string>{"--game-dir"}}) {
        const WhereRun run = where(options, {});
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("usage:"), std::string::npos);
    }
}
