#include "documents/safe_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "documents/read_file.h"
#include "documents/writer.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace brevane {
namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Takes every write bit away, the way a user makes a file read-only (on Windows: its read-only
// attribute).
void makeReadOnly(const fs::path& file) {
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

ConfigDocument loaded(const std::string& text) {
    ConfigDocument doc;
    doc.load(text);
    return doc;
}

TEST(SafeSave, ReplacesBothFilesKeepingBackupsAndPermissions) {
    TempDir dir;
    writeBytes(dir.path() / "User.ini", "[DefaultPlayer]\r\nName=Old\r\n");
    writeBytes(dir.path() / "UT2004.ini", "[URL]\r\nPort=7777\r\n");
    fs::permissions(dir.path() / "User.ini", fs::perms(0640));
    fs::permissions(dir.path() / "UT2004.ini", fs::perms(0600));

    ConfigDocument user = loaded(readBytes(dir.path() / "User.ini"));
    ConfigDocument game = loaded(readBytes(dir.path() / "UT2004.ini"));
    storeValue(user, findKey(user, "Name"), "New");
    SaveOutcome outcome = WriteDocuments(dir.folder(), user, game, WriterInputs{});
    ASSERT_TRUE(outcome.ok) << outcome.file << ": " << outcome.reason;

    EXPECT_EQ(readBytes(dir.path() / "User.ini"), "[DefaultPlayer]\r\nName=New\r\n");
    EXPECT_EQ(readBytes(dir.path() / "User.ini.bak"), "[DefaultPlayer]\r\nName=Old\r\n");
    EXPECT_EQ(readBytes(dir.path() / "UT2004.ini.bak"), "[URL]\r\nPort=7777\r\n");
#ifndef _WIN32 // Windows has no such rights: replacing a file there keeps its own attributes
    EXPECT_EQ(fs::status(dir.path() / "User.ini").permissions(), fs::perms(0640));
    EXPECT_EQ(fs::status(dir.path() / "UT2004.ini").permissions(), fs::perms(0600));
#endif
    EXPECT_EQ(namesIn(dir.path()),
              (std::set<std::string>{"User.ini", "User.ini.bak", "UT2004.ini", "UT2004.ini.bak"}));

    // The next save keeps what the first one wrote as the backup.
    storeValue(user, findKey(user, "Name"), "Newer");
    ASSERT_TRUE(WriteDocuments(dir.folder(), user, game, WriterInputs{}).ok);
    EXPECT_EQ(readBytes(dir.path() / "User.ini.bak"), "[DefaultPlayer]\r\nName=New\r\n");
}

TEST(SafeSave, CreatesMissingFilesWithoutBackups) {
    TempDir dir;
    ASSERT_TRUE(writeFilesSafely({{dir.folder() + "User.ini", "a\r\n"}, {dir.folder() + "UT2004.ini", ""}}).ok);
    EXPECT_EQ(readBytes(dir.path() / "User.ini"), "a\r\n");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"User.ini", "UT2004.ini"}));
}

TEST(SafeSave, FollowsALinkAndKeepsIt) {
#ifdef _WIN32
    GTEST_SKIP() << "making symbolic links needs rights a Windows user seldom has";
#endif
    TempDir dir;
    writeBytes(dir.path() / "real/User.ini", "old");
    fs::create_directories(dir.path() / "System");
    fs::create_symlink(dir.path() / "real/User.ini", dir.path() / "System/User.ini");
    ASSERT_TRUE(writeFilesSafely({{dir.folder() + "System/User.ini", "new"}}).ok);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "System/User.ini"));
    EXPECT_EQ(readBytes(dir.path() / "real/User.ini"), "new");
    // The backup stands where the user looks for it: beside the link, not beside the file it names.
    EXPECT_EQ(readBytes(dir.path() / "System/User.ini.bak"), "old");
    EXPECT_FALSE(fs::exists(dir.path() / "real/User.ini.bak"));
}

TEST(SafeSave, AFailedRenameAtAnyStepPutsBackEveryFileBackupsIncluded) {
    const std::string failing[] = {"User.ini", "UT2004.ini", "User.ini.bak", "UT2004.ini.bak"};
    for (bool hadBackups : {true, false}) {
        for (const std::string& failingName : failing) {
            SCOPED_TRACE(failingName + (hadBackups ? " with backups" : " without backups"));
            TempDir dir;
            writeBytes(dir.path() / "User.ini", "user-old");
            writeBytes(dir.path() / "UT2004.ini", "game-old");
            if (hadBackups) {
                writeBytes(dir.path() / "User.ini.bak", "user-older");
                writeBytes(dir.path() / "UT2004.ini.bak", "game-older");
            }
            std::vector<std::pair<std::string, std::string>> before;
            for (const auto& name : namesIn(dir.path()))
                before.emplace_back(name, readBytes(dir.path() / name));

            // The rename onto one of the four files fails as a file held open elsewhere does.
            const std::string busy = dir.folder() + failingName;
            const RenameStep renameUnlessBusy = [&](const std::string& from, const std::string& to) {
                if (to == busy) return EBUSY;
                return files::replace(from, to);
            };
            SaveOptions options;
            options.rename = renameUnlessBusy;
            SaveOutcome outcome = writeFilesSafely(
                {{dir.folder() + "User.ini", "user-new"}, {dir.folder() + "UT2004.ini", "game-new"}}, options);

            EXPECT_FALSE(outcome.ok);
            EXPECT_EQ(outcome.file, busy);
            EXPECT_EQ(outcome.reason, std::strerror(EBUSY));
            std::vector<std::pair<std::string, std::string>> after;
            for (const auto& name : namesIn(dir.path()))
                after.emplace_back(name, readBytes(dir.path() / name));
            EXPECT_EQ(after, before); // same names (no temporary left), same bytes
        }
    }
}

TEST(SafeSave, AnyFailureReplacesNothingAndLeavesNoTemporary) {
    TempDir dir;
    const fs::path good = dir.path() / "good";
    writeBytes(good / "User.ini", "user-old");
    writeBytes(good / "UT2004.ini", "game-old");
    writeBytes(dir.path() / "plain", "a regular file");
    fs::create_directories(dir.path() / "dirs/UT2004.ini"); // a folder where the file should be
    writeBytes(dir.path() / "dirs/User.ini", "dirs-old");
    writeBytes(dir.path() / "readonly/User.ini", "ro-user");
    writeBytes(dir.path() / "readonly/UT2004.ini", "ro-game");
    makeReadOnly(dir.path() / "readonly/UT2004.ini"); // refused also when the tests run as root
#ifndef _WIN32
    writeBytes(dir.path() / "dangling/User.ini", "dangling-user");
    fs::create_symlink(dir.path() / "gone/UT2004.ini", dir.path() / "dangling/UT2004.ini");
#endif

    const std::string user = good.string() + "/User.ini";
    struct Case {
        std::vector<FileToWrite> files;
        std::string failedFile;
        std::string reason;
    };
    std::vector<Case> cases = {
        {{{user, "new"}, {dir.folder() + "missing/UT2004.ini", "new"}},
         dir.folder() + "missing/UT2004.ini",
         std::strerror(ENOENT)},
        // Windows says a path through a file is not there at all.
        {{{user, "new"}, {dir.folder() + "plain/UT2004.ini", "new"}},
         dir.folder() + "plain/UT2004.ini",
#ifdef _WIN32
         std::strerror(ENOENT)},
#else
         std::strerror(ENOTDIR)},
#endif
        {{{dir.folder() + "dirs/User.ini", "new"}, {dir.folder() + "dirs/UT2004.ini", "new"}},
         dir.folder() + "dirs/UT2004.ini",
         std::strerror(EISDIR)},
        {{{dir.folder() + "readonly/User.ini", "new"}, {dir.folder() + "readonly/UT2004.ini", "new"}},
         dir.folder() + "readonly/UT2004.ini",
         std::strerror(EACCES)},
    };
#ifndef _WIN32
    cases.push_back({{{dir.folder() + "dangling/User.ini", "new"}, {dir.folder() + "dangling/UT2004.ini", "new"}},
                     dir.folder() + "dangling/UT2004.ini",
                     "it is a symbolic link to " + dir.folder() + "gone/UT2004.ini, which does not exist"});
#endif
    const auto before = [&](const fs::path& folder) {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& name : namesIn(folder))
            files.emplace_back(name, fs::is_regular_file(folder / name) ? readBytes(folder / name)
                                     : fs::is_symlink(folder / name)    ? "<link>"
                                                                        : "<dir>");
        return files;
    };
    for (const auto& c : cases) {
        const fs::path firstFolder = fs::path(c.files[0].path).parent_path();
        const auto firstBefore = before(firstFolder);
        SaveOutcome outcome = writeFilesSafely(c.files);
        EXPECT_FALSE(outcome.ok) << c.failedFile;
        EXPECT_EQ(outcome.file, c.failedFile);
        EXPECT_EQ(outcome.reason, c.reason) << c.failedFile;
        EXPECT_EQ(before(firstFolder), firstBefore) << c.failedFile; // same names, same bytes
        const std::string message = saveFailureMessage(outcome);
        EXPECT_NE(message.find(c.failedFile), std::string::npos);
        EXPECT_NE(message.find(c.reason), std::string::npos);
    }
}

// The game writes User.ini by renaming a new file over it, and takes no lock: a save made from the
// file it read a moment ago must not replace another file that took its place since.
TEST(SafeSave, AFileChangedOrReplacedSinceItWasReadIsNotWritten) {
    const std::string before = "[DefaultPlayer]\r\nName=Old\r\n";
    struct Case {
        const char* what;
        void (*meanwhile)(const fs::path& file, const std::string& bytes);
        bool written;
    };
    const Case cases[] = {
        {"left alone", [](const fs::path&, const std::string&) {}, true},
        {"replaced by a rename, with the same bytes",
         [](const fs::path& file, const std::string& bytes) {
             writeBytes(file.string() + ".new", bytes);
             fs::rename(file.string() + ".new", file);
         },
         false},
        {"written in place", [](const fs::path& file, const std::string&) { writeBytes(file, "[X]\r\nY=1\r\n"); },
         false},
        {"removed", [](const fs::path& file, const std::string&) { fs::remove(file); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path file = dir.path() / "User.ini";
        writeBytes(file, before);
        const FileText read = ReadFile(file.string());
        ASSERT_TRUE(read.ok);
        const FileAsRead madeFrom{read.identity, read.text};
        c.meanwhile(file, before);
        const std::string onDisk = fs::exists(file) ? readBytes(file) : "";

        const SaveOutcome outcome =
            writeFilesSafely({{file.string(), "[DefaultPlayer]\r\nName=New\r\n", &madeFrom}});
        EXPECT_EQ(outcome.ok, c.written) << outcome.reason;
        EXPECT_EQ(outcome.changedMeanwhile, !c.written);
        if (c.written) {
            ASSERT_EQ(outcome.written.size(), 1u);
            EXPECT_EQ(outcome.written[0], ReadFile(file.string()).identity) << "the file now in place is reported";
            EXPECT_NE(outcome.written[0], read.identity);
            continue;
        }
        EXPECT_EQ(fs::exists(file) ? readBytes(file) : "", onDisk) << "the other writer's file stays";
        EXPECT_FALSE(fs::exists(dir.path() / "User.ini.bak"));
        for (const std::string& name : namesIn(dir.path()))
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}

} // namespace
} // namespace brevane
