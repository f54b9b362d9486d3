// The save history: every save keeps the files it replaced, `history` lists them and `restore
// --generation N` brings back the files of before any of the last 20 saves; a restore is a save too.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "documents/save_history.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// Each instance copies the bundled default pair into a temp folder of its own, so two instances
// give the two folders TwoFoldersKeepTwoHistories compares.
struct DefaultFiles {
    TempDir dir;
    DefaultFiles() {
        fs::copy_file(assetsDir() / "Default/User.ini", dir.path() / "User.ini");
        fs::copy_file(assetsDir() / "Default/UT2004.ini", dir.path() / "UT2004.ini");
    }
    std::string user() const { return readBytes(dir.path() / "User.ini"); }
    std::string game() const { return readBytes(dir.path() / "UT2004.ini"); }
    std::string folder() const { return dir.path().string(); }
};

// Splits on LF and drops each LF; text after the last LF is dropped too, so "a\nb" gives {"a"} and
// "" gives nothing: one entry per printed line of history.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        result.push_back(text.substr(start, end - start));
    return result;
}

TEST(SaveHistory, ThreeSavesThenTheThirdGenerationGivesBackTheFirstFilesByteForByte) {
    DefaultFiles f;
    const std::string firstUser = f.user(), firstGame = f.game();
    ASSERT_EQ(cli({"set", f.folder(), "tbx_FOV=100"}).code, 0);
    ASSERT_EQ(cli({"set", f.folder(), "tbx_Name=Second", "rb_Team=Red"}).code, 0);
    const std::string secondUser = f.user();
    ASSERT_EQ(cli({"set", f.folder(), "tbx_FOV=110"}).code, 0);
    const std::string thirdUser = f.user();

    const CliRun listed = cli({"history", f.folder()});
    ASSERT_EQ(listed.code, 0) << listed.err;
    const std::vector<std::string> entries = lines(listed.out);
    ASSERT_EQ(entries.size(), 3u) << listed.out;
    // Entry 0 is the third set (FOV 110), so it names DesiredFOV as changed; entry 1 is the second
    // set, which changed Name and team.
    EXPECT_TRUE(entries[0].starts_with("1  ")) << "newest first: " << entries[0];
    EXPECT_NE(entries[0].find("changed: DesiredFOV"), std::string::npos) << entries[0];
    EXPECT_NE(entries[1].find("Name"), std::string::npos) << entries[1];
    EXPECT_NE(entries[1].find("team"), std::string::npos) << entries[1];
    EXPECT_TRUE(entries[2].starts_with("3  ")) << entries[2];

    // Generation 3 counts back three saves from the newest, to the files before the first set,
    // whose DesiredFOV is the default 90.000000.
    const CliRun dry = cli({"restore", f.folder(), "--generation", "3", "--dry-run"});
    ASSERT_EQ(dry.code, 0) << dry.err;
    EXPECT_NE(dry.out.find("+DesiredFOV=90.000000"), std::string::npos) << dry.out;
    EXPECT_EQ(f.user(), thirdUser) << "a dry run writes nothing";

    const CliRun restored = cli({"restore", f.folder(), "--generation", "3"});
    ASSERT_EQ(restored.code, 0) << restored.err;
    EXPECT_EQ(f.user(), firstUser);
    EXPECT_EQ(f.game(), firstGame);

    // The restore is listed as the newest save, and undoing it brings back what it replaced.
    const std::vector<std::string> after = lines(cli({"history", f.folder()}).out);
    // Three sets plus the restore make four entries.
    ASSERT_EQ(after.size(), 4u);
    EXPECT_NE(after[0].find("restore"), std::string::npos) << after[0];
    ASSERT_EQ(cli({"restore", f.folder(), "--generation", "1"}).code, 0);
    EXPECT_EQ(f.user(), thirdUser);
    // Five saves now, newest first: 1 is the undo, which replaced firstUser; 2 is the restore,
    // which replaced thirdUser; 3 is the FOV=110 set, which replaced secondUser.
    ASSERT_EQ(cli({"restore", f.folder(), "--generation", "3"}).code, 0);
    EXPECT_EQ(f.user(), secondUser) << "the generations count back from the newest save, restores included";
}

// keepInHistory is called directly 23 times, an empty returned string taken as success; with 20
// kept the oldest three go, so the oldest left is save 23 - 20 + 1 = 4, numbered 20.
TEST(SaveHistory, KeepsTheLastTwentySaves) {
    TempDir dir;
    for (int i = 1; i <= 23; ++i)
        ASSERT_EQ(brevane::keepInHistory(dir.folder(), {{"User.ini", "save " + std::to_string(i)}}, {"K"}), "");
    const std::vector<brevane::HistoryEntry> kept = brevane::listHistory(dir.folder());
    ASSERT_EQ(kept.size(), brevane::kHistorySaves);
    EXPECT_EQ(readBytes(fs::path(kept.front().folder) / "User.ini"), "save 23");
    EXPECT_EQ(readBytes(fs::path(kept.back().folder) / "User.ini"), "save 4");
    EXPECT_EQ(kept.back().number, 20);
}

// With no save yet, history exits 1; after one set, generation 2 lies beyond the one kept save
// (1), while 0, x and -1 are no generation number at all (2).
TEST(SaveHistory, AGenerationTheHistoryLacksIsAnErrorAndAWrongNumberIsAUsageError) {
    DefaultFiles f;
    const std::string before = f.user();
    const CliRun none = cli({"history", f.folder()});
    EXPECT_EQ(none.code, 1);
    ASSERT_EQ(cli({"set", f.folder(), "tbx_FOV=100"}).code, 0);
    const CliRun missing = cli({"restore", f.folder(), "--generation", "2"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("keeps 1 save"), std::string::npos) << missing.err;
    for (const char* bad : {"0", "x", "-1"})
        EXPECT_EQ(cli({"restore", f.folder(), "--generation", bad}).code, 2) << bad;
    // The set went through, and none of the refused restores undid it.
    EXPECT_NE(f.user(), before);
}

// A save in one folder is listed only in that folder's history.
TEST(SaveHistory, TwoFoldersKeepTwoHistories) {
    DefaultFiles a, b;
    ASSERT_EQ(cli({"set", a.folder(), "tbx_FOV=100"}).code, 0);
    EXPECT_EQ(brevane::listHistory(a.dir.folder()).size(), 1u);
    EXPECT_EQ(brevane::listHistory(b.dir.folder()).size(), 0u);
}

} // namespace
