// brevane-cli restore: File > Restore Backup from a terminal, with a dry run that only prints.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// The backups hold the earlier files; UT2004.ini equals its backup, so the dry run's diff covers
// User.ini alone, and the restore swaps User.ini with its .bak.
TEST(CliRestore, DryRunPrintsTheDiffThenTheRestoreSwapsFilesAndBackups) {
    TempDir dir;
    writeBytes(dir.path() / "User.ini", "Name=Now\r\n");
    writeBytes(dir.path() / "UT2004.ini", "Port=1\r\n");
    writeBytes(dir.path() / "User.ini.bak", "Name=Before\r\n");
    writeBytes(dir.path() / "UT2004.ini.bak", "Port=1\r\n");

    const CliRun dry = cli({"restore", dir.path().string(), "--dry-run"});
    ASSERT_EQ(dry.code, 0) << dry.err;
    // The diff keeps the CR of each line and writes no line count for one-line hunks.
    EXPECT_EQ(dry.out, "--- a/User.ini\n+++ b/User.ini\n@@ -1 +1 @@\n-Name=Now\r\n+Name=Before\r\n");
    EXPECT_EQ(readBytes(dir.path() / "User.ini"), "Name=Now\r\n");

    const CliRun run = cli({"restore", dir.path().string()});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readBytes(dir.path() / "User.ini"), "Name=Before\r\n");
    EXPECT_EQ(readBytes(dir.path() / "User.ini.bak"), "Name=Now\r\n");
}

// Only UT2004.ini.bak is missing, yet User.ini keeps its text although its own backup exists: one
// lacking backup stops the whole restore.
TEST(CliRestore, AMissingBackupIsAnErrorAndTouchesNothing) {
    TempDir dir;
    writeBytes(dir.path() / "User.ini", "Name=Now\r\n");
    writeBytes(dir.path() / "UT2004.ini", "Port=1\r\n");
    writeBytes(dir.path() / "User.ini.bak", "Name=Before\r\n");
    const CliRun run = cli({"restore", dir.path().string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("UT2004.ini.bak"), std::string::npos) << run.err;
    EXPECT_EQ(readBytes(dir.path() / "User.ini"), "Name=Now\r\n");
    // An unknown option is a usage error (2).
    EXPECT_EQ(cli({"restore", dir.path().string(), "--now"}).code, 2);
}

} // namespace
