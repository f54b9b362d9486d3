/*
 * Restoring happens in two steps. reviewBackupRestore picks the source pair (the .bak files beside
 * the folder's files, or one save-history entry's folder) and requires both files to be there. It
 * reads them and the current files, and records a diff plus the bytes to write, without writing
 * anything. restoreBackups takes that review unchanged and writes its files under the folder's
 * save lock through writeFilesSafely.
 */
#include "app/restore_backup.h"

#include <filesystem>

#include "documents/read_file.h"
#include "documents/save_history.h"
#include "documents/save_lock.h"
#include "documents/unified_diff.h"

namespace brevane {

namespace {
// Both loops go through this array in the same order, so review.files and the diff always list
// User.ini first, then UT2004.ini.
constexpr const char* kFiles[] = {"User.ini", "UT2004.ini"};
} // namespace

BackupRestore reviewBackupRestore(const std::string& folder, int generation) {
    BackupRestore review;
    review.folder = folder;
    review.generation = generation;
    if (folder.empty()) {
        // An empty folder would be the working folder, which holds nobody's settings.
        review.error = "Nothing was restored: Brevane has no folder to restore into. Pick the game's User.ini "
                       "with File > Open first.";
        return review;
    }
    std::string source = folder;
    std::string suffix = ".bak";
    // Example: generation 2 with three saves in the history takes history[1].folder and looks
    // there for plain User.ini and UT2004.ini, with the suffix cleared.
    if (generation > 0) {
        const std::vector<HistoryEntry> history = listHistory(folder);
        if (static_cast<std::size_t>(generation) > history.size()) {
            review.error = "Nothing was restored: the save history of " + folder + " keeps " +
                           std::to_string(history.size()) + (history.size() == 1 ? " save" : " saves") +
                           ", so there is no save " + std::to_string(generation) + " to go back to.";
            return review;
        }
        source = history[generation - 1].folder;
        suffix.clear();
    }
    std::vector<std::string> missing;
    for (const char* name : kFiles) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(source + name + suffix, ec))
            missing.push_back(source + name + suffix);
    }
    // A history entry lacks a file when that file did not exist before the save. This case gets
    // its own message and is checked before the .bak messages below.
    if (generation > 0 && !missing.empty()) {
        review.error = "Nothing was restored: the save history holds no " + missing[0] +
                       " (the file did not exist before that save), and a restore puts back both files or "
                       "neither.";
        return review;
    }
    if (missing.size() == 1) {
        review.error = "Nothing was restored: the backup\r\n\r\n    " + missing[0] +
                       "\r\n\r\nis missing, and a restore puts back both files or neither.";
        return review;
    }
    if (missing.size() == 2) {
        review.error = "Nothing was restored: there are no backups\r\n\r\n    " + missing[0] + "\r\n    " +
                       missing[1] + "\r\n\r\nEvery save keeps the files it replaces as .bak beside them.";
        return review;
    }
    for (const char* name : kFiles) {
        const std::string path = folder + name;
        const FileText backup = ReadFile(source + name + suffix);
        if (!backup.ok) {
            review.error =
                "Nothing was restored: " + source + name + suffix + " could not be read: " + backup.error;
            return review;
        }
        std::error_code ec;
        // When exists() itself fails, fileMissing stays false, so the file is read and a read
        // error is reported rather than the file being treated as absent.
        const bool fileMissing = !std::filesystem::exists(path, ec) && !ec;
        const FileText now = fileMissing ? FileText::empty() : ReadFile(path);
        if (!now.ok) {
            review.error = "Nothing was restored: " + path + " could not be read: " + now.error;
            return review;
        }
        // The diff runs from the file as it is now to its backup, so it shows what the restore
        // would change. A missing file is compared from /dev/null.
        review.diff += unifiedFileDiff(fileMissing ? std::string("/dev/null") : std::string("a/") + name,
                                       std::string("b/") + name, now.text, backup.text);
        review.files.push_back({path, backup.text});
    }
    review.ok = true;
    return review;
}

SaveOutcome restoreBackups(const BackupRestore& review, std::string* historyError) {
    // A failed review comes back as a failure carrying the review's own message, before any lock
    // is taken.
    if (!review.ok) return SaveOutcome::failure(review.folder, review.error);
    SaveLock lock;
    if (const std::string error = lock.acquire(review.folder); !error.empty())
        return SaveOutcome::failure(review.folder, error);
    const std::string what = review.generation > 0
                                 ? "restore of the files before save " + std::to_string(review.generation)
                                 : std::string("restore of the .bak files");
    SaveOptions options;
    options.lockedFolder = review.folder;
    options.keepHistory = true; // the files as they are now, read under the lock
    options.changed = {what};
    SaveOutcome outcome = writeFilesSafely(review.files, options);
    // Whatever the lock reports through finishedSave is passed to the caller in interruptedSave;
    // the restore command shows it as a warning.
    outcome.interruptedSave = lock.finishedSave();
    if (historyError) *historyError = outcome.historyError;
    return outcome;
}

} // namespace brevane
