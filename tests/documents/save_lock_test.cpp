// The save lock: taken without ever waiting on something that is not a lock file, and the one judge of
// whether a temporary file beside the game's files still belongs to a running save.
#include "documents/save_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/test_support.h"
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brevane {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::writeBytes;

TEST(SaveLock, SomethingOtherThanAFileUnderTheLocksNameEndsTheSaveAtOnce) {
    struct Case {
        const char* what;
        void (*make)(const fs::path& path);
    };
    std::vector<Case> cases = {{"a folder", [](const fs::path& path) { fs::create_directory(path); }}};
#ifndef _WIN32
    // Opening a FIFO waits for a writer that never comes, unless it is opened without waiting.
    cases.push_back({"a FIFO", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.make(dir.path() / SaveLock::kFileName);
        SaveLock lock;
        const auto start = std::chrono::steady_clock::now();
        const std::string error = lock.acquire(dir.folder(), 60000);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_FALSE(lock.held());
        EXPECT_NE(error.find(std::string(SaveLock::kFileName) + " is not a regular file"), std::string::npos)
            << error;
    }
}

TEST(SaveLock, WaitingForAnotherSaveEndsWhenTheCallerCancels) {
    TempDir dir;
    SaveLock first;
    ASSERT_EQ(first.acquire(dir.folder()), "");
    SaveLock second;
    int asked = 0;
    const std::string error = second.acquire(dir.folder(), 60000, [&] { return ++asked < 3; });
    EXPECT_FALSE(second.held());
    EXPECT_EQ(asked, 3);
    EXPECT_NE(error.find("cancelled"), std::string::npos) << error;
}

TEST(SaveLock, AFolderThatMayNotBeWrittenIsNamedAsTheReason) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX rights";
#else
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any folder";
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    SaveLock lock;
    const std::string error = lock.acquire(dir.folder());
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_NE(error.find("may not write in " + dir.folder()), std::string::npos) << error;
    EXPECT_EQ(error.find("No such file"), std::string::npos) << error;
#endif
}

} // namespace
} // namespace brevane
