// What a save must never do to the files around it: replace a good backup with the empty file a
// crashed game left, follow a link someone else planted, leave its own temporaries behind after a
// kill, or wait forever on a FIFO under the backup's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>

#include "documents/safe_save.h"
#include "documents/save_lock.h"
#include "support/test_support.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

brevane::SaveOutcome save(const TempDir& dir, const std::string& bytes) {
    return brevane::writeFilesSafely({{dir.folder() + "User.ini", bytes}});
}

TEST(SaveGuards, AnEmptyFileNeverReplacesABackupThatHoldsSettings) {
    TempDir dir;
    writeBytes(dir.path() / "User.ini", "");
    writeBytes(dir.path() / "User.ini.bak", "Name=Good\r\n");
    ASSERT_TRUE(save(dir, "Name=New\r\n").ok);
    EXPECT_EQ(readBytes(dir.path() / "User.ini"), "Name=New\r\n");
    EXPECT_EQ(readBytes(dir.path() / "User.ini.bak"), "Name=Good\r\n");

    // An empty backup, or none, is no loss: the empty file becomes the backup as any file does.
    TempDir plain;
    writeBytes(plain.path() / "User.ini", "");
    writeBytes(plain.path() / "User.ini.bak", "");
    ASSERT_TRUE(save(plain, "Name=New\r\n").ok);
    EXPECT_EQ(readBytes(plain.path() / "User.ini.bak"), "");
}

TEST(SaveGuards, AFifoUnderTheBackupsNameIsReplacedNotOpened) {
    SKIP_ON_WINDOWS("no FIFOs");
#ifndef _WIN32
    TempDir dir;
    writeBytes(dir.path() / "User.ini", "Name=Old\r\n");
    ASSERT_EQ(::mkfifo((dir.path() / "User.ini.bak").c_str(), 0644), 0);
    auto outcome = std::async(std::launch::async, [&] { return save(dir, "Name=New\r\n"); });
    ASSERT_EQ(outcome.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the save hangs";
    ASSERT_TRUE(outcome.get().ok);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / "User.ini.bak")));
    EXPECT_EQ(readBytes(dir.path() / "User.ini.bak"), "Name=Old\r\n");
#endif
}

TEST(SaveGuards, ALinkIsFollowedOnlyWhenItsOwnerOwnsTheFileItLeadsTo) {
    SKIP_ON_WINDOWS("POSIX owners");
#ifndef _WIN32
    TempDir dir;
    writeBytes(dir.path() / "elsewhere.ini", "Name=Target\r\n");
    fs::create_symlink(dir.path() / "elsewhere.ini", dir.path() / "User.ini");
    ASSERT_TRUE(save(dir, "Name=Own\r\n").ok) << "one's own link is followed";
    EXPECT_EQ(readBytes(dir.path() / "elsewhere.ini"), "Name=Own\r\n");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "User.ini"));

    if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user takes root";
    // Another user's link to a file of ours: the way a root save would be sent to a file of root's.
    ASSERT_EQ(::lchown((dir.path() / "User.ini").c_str(), 12345, 12345), 0);
    const brevane::SaveOutcome refused = save(dir, "Name=Redirected\r\n");
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.reason.find("symbolic link owned by another user"), std::string::npos) << refused.reason;
    EXPECT_EQ(readBytes(dir.path() / "elsewhere.ini"), "Name=Own\r\n");
#endif
}

// After a reboot a killed save's process number may belong to a running program: only the lock tells
// whether a save is writing its temporaries now.
TEST(SaveGuards, TakingTheLockClearsEveryTemporaryASaveLeftWhateverProcessItNames) {
    SKIP_ON_WINDOWS("process numbers of POSIX children");
#ifndef _WIN32
    TempDir dir;
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string stale = ".User.ini.brevane-" + std::to_string(gone) + "-0.tmp";
    const std::string living = ".User.ini.brevane-" + std::to_string(::getpid()) + "-99999.tmp";
    const std::string notOurs = ".User.ini.someone-" + std::to_string(gone) + "-0.tmp";
    for (const std::string& name : {stale, living, notOurs})
        writeBytes(dir.path() / name, "half a file");
    brevane::SaveLock lock;
    ASSERT_EQ(lock.acquire(dir.folder()), "");
    EXPECT_FALSE(fs::exists(dir.path() / stale));
    EXPECT_FALSE(fs::exists(dir.path() / living));
    EXPECT_TRUE(fs::exists(dir.path() / notOurs));
#endif
}

} // namespace
