// A save is one transaction: a kill at any step leaves a state the next save (which takes the folder's
// lock) completes or undoes, the pair is never one new file and one old, and a save that replaced the
// files is always in the history. A write made by someone else while the save runs is never lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "documents/safe_save.h"
#include "documents/save_history.h"
#include "documents/save_intent.h"
#include "documents/save_lock.h"
#include "support/test_support.h"

namespace brevane {
namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// What a kill does to the save: it stops where it is, cleaning up nothing.
struct Killed {};

struct Pair {
    std::string user, game;
    bool operator==(const Pair&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pair& pair) {
    return out << "(" << pair.user << ", " << pair.game << ")";
}

const Pair kOld{"user-old", "game-old"};
const Pair kNew{"user-new", "game-new"};
const Pair kOlder{"user-older", "game-older"};

struct Folder {
    TempDir dir;
    Folder() {
        writeBytes(dir.path() / "User.ini", kOld.user);
        writeBytes(dir.path() / "UT2004.ini", kOld.game);
        writeBytes(dir.path() / "User.ini.bak", kOlder.user);
        writeBytes(dir.path() / "UT2004.ini.bak", kOlder.game);
    }
    std::string folder() const { return dir.folder(); }
    std::string read(const char* name) const {
        return fs::exists(dir.path() / name) ? readBytes(dir.path() / name) : "<none>";
    }
    Pair files() const { return {read("User.ini"), read("UT2004.ini")}; }
    Pair backups() const { return {read("User.ini.bak"), read("UT2004.ini.bak")}; }
    std::set<std::string> names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.insert(entry.path().filename().string());
        names.erase(SaveLock::kFileName);
        return names;
    }
    std::vector<HistoryEntry> history() const { return listHistory(folder()); }
    Pair kept(const HistoryEntry& entry) const {
        return {readBytes(fs::path(entry.folder) / "User.ini"), readBytes(fs::path(entry.folder) / "UT2004.ini")};
    }
    SaveOutcome save(const std::function<void(const std::string&)>& beforeStep = {}) const {
        SaveOptions options;
        options.lockedFolder = folder();
        options.keepHistory = true;
        options.changed = {"DesiredFOV"};
        options.beforeStep = beforeStep;
        return writeFilesSafely({{folder() + "User.ini", kNew.user}, {folder() + "UT2004.ini", kNew.game}},
                                options);
    }
    // What the next save does first: take the lock, which finishes what an interrupted save left.
    std::string nextSave() const {
        SaveLock lock;
        EXPECT_EQ(lock.acquire(folder()), "");
        return lock.finishedSave();
    }
};

const std::set<std::string> kPairWithBackups = {"User.ini", "UT2004.ini", "User.ini.bak", "UT2004.ini.bak"};

TEST(SaveTransaction, AKillAtAnyStepLeavesTheOldPairOrTheNewOneWithItsHistory) {
    std::vector<std::string> steps;
    {
        Folder f;
        ASSERT_TRUE(f.save([&](const std::string& step) { steps.push_back(step); }).ok);
    }
    ASSERT_GE(steps.size(), 8u) << "history, four copies, the intent record, four renames...";

    for (std::size_t killAt = 0; killAt < steps.size(); ++killAt) {
        SCOPED_TRACE("killed before: " + steps[killAt]);
        Folder f;
        std::size_t reached = 0;
        EXPECT_THROW(f.save([&](const std::string&) {
            if (reached++ == killAt) throw Killed{};
        }),
                     Killed);
        const std::string said = f.nextSave();

        EXPECT_EQ(f.names(), kPairWithBackups) << "no temporary, no intent record is left";
        if (f.files() == kOld) {
            EXPECT_EQ(f.backups(), kOlder);
            EXPECT_TRUE(f.history().empty()) << "a save that did not happen is not in the history";
            if (!said.empty()) {
                EXPECT_NE(said.find("undone"), std::string::npos) << said;
            }
            continue;
        }
        EXPECT_EQ(f.files(), kNew) << "never one new file and one old";
        EXPECT_NE(said.find("completed"), std::string::npos) << said;
        EXPECT_EQ(f.backups(), kOld);
        const std::vector<HistoryEntry> history = f.history();
        ASSERT_EQ(history.size(), 1u);
        EXPECT_EQ(f.kept(history[0]), kOld) << "the replaced pair, restorable in its place";
        EXPECT_EQ(history[0].changed, std::vector<std::string>{"DesiredFOV"});
    }
}

// The game quits and writes its file after the save was killed, before the next one: the save is not
// completed over that write, and what it had already replaced goes back.
TEST(SaveTransaction, AnInterruptedSaveIsUndoneWhenAFileItHadNotReplacedChangedSince) {
    Folder f;
    EXPECT_THROW(f.save([](const std::string& step) {
        if (step.starts_with("rename over") && step.ends_with("UT2004.ini")) throw Killed{};
    }),
                 Killed);
    ASSERT_EQ(f.files(), (Pair{kNew.user, kOld.game})) << "killed between the two renames";
    writeBytes(f.dir.path() / "UT2004.ini", "game-written-by-the-game");

    const std::string said = f.nextSave();
    EXPECT_NE(said.find("undone"), std::string::npos) << said;
    EXPECT_NE(said.find("UT2004.ini changed since"), std::string::npos) << said;
    EXPECT_EQ(f.files(), (Pair{kOld.user, "game-written-by-the-game"}));
    EXPECT_EQ(f.backups(), kOlder);
    EXPECT_TRUE(f.history().empty());
    EXPECT_EQ(f.names(), kPairWithBackups);
}

// Someone writes User.ini while the save writes its temporaries (the slow part of a large save). The
// write is seen however it was made: in place with the same size and time, or by a rename.
TEST(SaveTransaction, AFileWrittenWhileTheSaveRunsIsNeverReplaced) {
    struct Case {
        const char* what;
        void (*write)(const fs::path& file);
    };
    const Case cases[] = {
        {"in place, same size, its time of change put back",
         [](const fs::path& file) {
             const auto time = fs::last_write_time(file);
             writeBytes(file, "user-OLD");
             fs::last_write_time(file, time);
         }},
        {"in place, longer", [](const fs::path& file) { writeBytes(file, "user-old and more"); }},
        {"by a rename, with the same bytes",
         [](const fs::path& file) {
             writeBytes(file.string() + ".new", kOld.user);
             fs::rename(file.string() + ".new", file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        const fs::path user = f.dir.path() / "User.ini";
        const std::string expected = [&] {
            TempDir scratch;
            writeBytes(scratch.path() / "x", kOld.user);
            c.write(scratch.path() / "x");
            return readBytes(scratch.path() / "x");
        }();
        const SaveOutcome outcome = f.save([&](const std::string& step) {
            if (step == "intent record") c.write(user);
        });
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(outcome.changedMeanwhile) << outcome.reason;
        EXPECT_EQ(f.files(), (Pair{expected, kOld.game}));
        EXPECT_EQ(f.backups(), kOlder);
        EXPECT_TRUE(f.history().empty());
        EXPECT_EQ(f.names(), kPairWithBackups);
    }
}

TEST(SaveTransaction, ASaveThatChangesNoByteTouchesNoFile) {
    Folder f;
    const auto userTime = fs::last_write_time(f.dir.path() / "User.ini");
    SaveOptions options;
    options.lockedFolder = f.folder();
    options.keepHistory = true;
    const SaveOutcome outcome =
        writeFilesSafely({{f.folder() + "User.ini", kOld.user}, {f.folder() + "UT2004.ini", kOld.game}}, options);
    ASSERT_TRUE(outcome.ok);
    EXPECT_TRUE(outcome.nothingToWrite);
    EXPECT_EQ(f.backups(), kOlder) << "Restore Backup still undoes the last real save";
    EXPECT_TRUE(f.history().empty());
    EXPECT_EQ(fs::last_write_time(f.dir.path() / "User.ini"), userTime);
    EXPECT_EQ(f.names(), kPairWithBackups);
}

} // namespace
} // namespace brevane
