// File > Restore Backup and its core: both backups put back through the safe save, so that a second
// restore undoes the first; a missing backup restores nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "app/ini.h"
#include "app/restore_backup.h"
#include "support/scripted_services.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

/// A folder with both files and, unless left out, both backups.
struct Folder {
    // The live files and their backups hold different values, so a swap shows up in every file.
    TempDir dir;
    explicit Folder(bool userBackup = true, bool gameBackup = true) {
        writeBytes(dir.path() / "User.ini", crlf({"[Engine.PlayerController]", "DesiredFOV=95.0"}));
        writeBytes(dir.path() / "UT2004.ini", crlf({"[URL]", "Port=7778"}));
        if (userBackup)
            writeBytes(dir.path() / "User.ini.bak", crlf({"[Engine.PlayerController]", "DesiredFOV=90.0"}));
        if (gameBackup) writeBytes(dir.path() / "UT2004.ini.bak", crlf({"[URL]", "Port=7777"}));
    }
    // Absent files read as "(missing)", so `all()` also compares which files exist.
    std::string read(const std::string& name) const {
        return fs::exists(dir.path() / name) ? readBytes(dir.path() / name) : "(missing)";
    }
    // A snapshot of all four files for whole-folder comparisons before and after.
    std::map<std::string, std::string> all() const {
        std::map<std::string, std::string> files;
        for (const char* name : {"User.ini", "UT2004.ini", "User.ini.bak", "UT2004.ini.bak"})
            files[name] = read(name);
        return files;
    }
};

TEST(RestoreBackup, RestoringTwiceGivesBackTheFilesOfBefore) {
    Folder f;
    const auto before = f.all();
    const brevane::BackupRestore review = brevane::reviewBackupRestore(f.dir.folder());
    ASSERT_TRUE(review.ok) << review.error;
    // The diff runs from live to backup: the live value is the "-" line and the backup's is the
    // "+" line.
    EXPECT_NE(review.diff.find("-DesiredFOV=95.0\r\n+DesiredFOV=90.0\r\n"), std::string::npos) << review.diff;
    EXPECT_NE(review.diff.find("-Port=7778\r\n+Port=7777\r\n"), std::string::npos) << review.diff;
    EXPECT_EQ(f.all(), before) << "a review writes nothing";

    ASSERT_TRUE(brevane::restoreBackups(review).ok);
    EXPECT_EQ(f.read("User.ini"), before.at("User.ini.bak"));
    EXPECT_EQ(f.read("UT2004.ini"), before.at("UT2004.ini.bak"));
    // Each backup now holds the former live file, which is what lets a second restore undo the
    // first.
    EXPECT_EQ(f.read("User.ini.bak"), before.at("User.ini"));
    EXPECT_EQ(f.read("UT2004.ini.bak"), before.at("UT2004.ini"));

    // A fresh review is needed, because the first one describes files that have since been
    // swapped.
    ASSERT_TRUE(brevane::restoreBackups(brevane::reviewBackupRestore(f.dir.folder())).ok);
    EXPECT_EQ(f.all(), before);
}

TEST(RestoreBackup, AMissingBackupRestoresNothingAndIsNamed) {
    struct Case {
        bool userBackup, gameBackup;
        std::vector<std::string> named;
    };
    for (const Case& c : {Case{false, true, {"User.ini.bak"}}, Case{true, false, {"UT2004.ini.bak"}},
                          Case{false, false, {"User.ini.bak", "UT2004.ini.bak"}}}) {
        Folder f(c.userBackup, c.gameBackup);
        const auto before = f.all();
        const brevane::BackupRestore review = brevane::reviewBackupRestore(f.dir.folder());
        EXPECT_FALSE(review.ok);
        for (const std::string& name : c.named)
            EXPECT_NE(review.error.find(f.dir.folder() + name), std::string::npos) << review.error;
        // Restoring from a failed review reports failure and leaves all four files as they were.
        EXPECT_FALSE(brevane::restoreBackups(review).ok);
        EXPECT_EQ(f.all(), before);
    }
}

TEST(RestoreBackup, NoFolderIsNotTheWorkingFolder) {
    // With no folder known (no home at all) nothing may be read or written where the program happens
    // to have been started.
    Folder f;
    const auto before = f.all();
    const fs::path startedIn = fs::current_path();
    // With the working directory set to a folder that holds backups, any fallback to relative
    // paths would change files there.
    fs::current_path(f.dir.path());
    const brevane::BackupRestore review = brevane::reviewBackupRestore("");
    const bool restored = brevane::restoreBackups(review).ok;
    // The working directory is put back before any expectation, so a failure cannot leave it
    // changed for later tests.
    fs::current_path(startedIn);
    EXPECT_FALSE(review.ok);
    EXPECT_NE(review.error.find("no folder"), std::string::npos) << review.error;
    EXPECT_FALSE(restored);
    EXPECT_EQ(f.all(), before);
}

TEST(RestoreBackup, TheWindowReviewsFirstThenRestoresAndReloads) {
    Folder f;
    ScriptedServices s;
    brevane::INI ini(s.services(), BREVANE_BIN_DIR "/");
    brevane::LocateResult found;
    found.SystemFolder = found.InstalledSystemFolder = f.dir.folder();
    ini.Form_Load(found);
    // A reference `dynamic_cast` throws `std::bad_cast` if the control is not a TextBox, instead
    // of returning null.
    auto& fov = dynamic_cast<tk::TextBox&>(*ini.form.find("tbx_FOV"));
    ASSERT_EQ(fov.text(), "95.0");

    std::optional<brevane::BackupRestore> shown;
    // The hook captures the review in place of a dialog, so the test plays the user who confirms
    // it.
    ini.showRestoreReview = [&](const brevane::BackupRestore& review) { shown = review; };
    ini.mnuFileRestore_Click();
    ASSERT_TRUE(shown);
    EXPECT_EQ(fov.text(), "95.0") << "nothing changes before the review is confirmed";
    // Confirming restores the backups and loads the window again, so the FOV box now shows the
    // backup's 90.0.
    ASSERT_TRUE(ini.restoreReviewedBackups(*shown));
    EXPECT_EQ(fov.text(), "90.0");
    EXPECT_TRUE(s.messages.shown.empty());

    // With a backup gone the review still opens, since the history keeps the files of before the
    // restore, and it names the missing backup.
    fs::remove(f.dir.path() / "UT2004.ini.bak");
    shown.reset();
    ini.mnuFileRestore_Click();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->ok);
    EXPECT_NE(shown->error.find("UT2004.ini.bak"), std::string::npos) << shown->error;
    EXPECT_TRUE(s.messages.shown.empty());
}

} // namespace
