#include "cli/where_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/test_support.h"

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

struct WhereRun {
    int code;
    std::string out, err;
};

WhereRun where(const std::vector<std::string>& options, const brevane::LocateEnvironment& environment) {
    std::ostringstream out, err;
    const int code = brevane::cli::where(options, environment, BREVANE_BIN_DIR "/", out, err);
    return {code, out.str(), err.str()};
}

} // namespace

TEST(CliWhere, NamesTheFolderFoundAndWhatFoundIt) {
    TempDir game;
    fs::create_directories(game.path() / "System");
    const std::string system = (game.path() / "System").string();
    struct Case {
        std::vector<std::string> options;
        brevane::LocateEnvironment environment;
        const char* foundThrough;
    };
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

TEST(CliWhere, NothingFoundListsThePlacesLookedAtAndFails) {
    TempDir home;
    const WhereRun run = where({}, {{}, {}, home.path().string(), {}});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("could not find Unreal Tournament 2004"), std::string::npos) << run.err;
}

TEST(CliWhere, AWrongArgumentGivesTheUsage) {
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--game"}, std::vector<std::string>{"--game-dir"}}) {
        const WhereRun run = where(options, {});
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("usage:"), std::string::npos);
    }
}
