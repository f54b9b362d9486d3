// Two brevane-cli set on one folder at the same moment, each setting a different control: the saves
// take turns on the folder's lock and each reads what the other wrote, so both changes land.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
// Declared so posix_spawn can hand the test's own environment to each child.
extern char** environ;
#endif

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

#ifndef _WIN32
// The argv pointers point into args, which outlives the spawn call. The child's standard output
// goes to /dev/null. argv[0] is used as a path with no PATH search, and pid starts at -1 so the
// caller's ASSERT_GT catches a spawn that never set it.
pid_t start(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Blocks until the child ends. A child that did not exit normally, such as one killed by a signal,
// yields -1.
int exitCode(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

// Both processes are started before either is waited on, so their saves overlap. Ten rounds on
// fresh copies of the default files give the overlap several chances to happen.
TEST(ConcurrentSaves, TwoSetsAtOnceBothLandEveryTime) {
    SKIP_ON_WINDOWS("started as POSIX processes");
#ifndef _WIN32
    const std::string program = BREVANE_BIN_DIR "/brevane-cli";
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        TempDir dir;
        fs::copy_file(assetsDir() / "Default/User.ini", dir.path() / "User.ini");
        fs::copy_file(assetsDir() / "Default/UT2004.ini", dir.path() / "UT2004.ini");
        // The round number makes each round's expected name distinct.
        const std::string name = "tbx_Name=Round" + std::to_string(round);
        const pid_t first = start({program, "set", dir.path().string(), name, "--force"});
        const pid_t second = start({program, "set", dir.path().string(), "tbx_FOV=101", "--force"});
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        EXPECT_EQ(exitCode(first), 0);
        EXPECT_EQ(exitCode(second), 0);
        // Searching with a CRLF on both sides matches whole lines only.
        const std::string user = readBytes(dir.path() / "User.ini");
        EXPECT_NE(user.find("\r\nName=Round" + std::to_string(round) + "\r\n"), std::string::npos);
        EXPECT_NE(user.find("\r\nDesiredFOV=101\r\n"), std::string::npos);
    }
#endif
}

} // namespace
