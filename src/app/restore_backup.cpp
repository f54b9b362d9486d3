#include "app/restore_backup.h"

#include <filesystem>

#include "documents/read_file.h"
#include "documents/unified_diff.h"

namespace brevane {

namespace {
constexpr const char* kFiles[] = {"User.ini", "UT2004.ini"};
} // namespace

BackupRestore reviewBackupRestore(const std::string& folder) {
    BackupRestore review;
    review.folder = folder;
    if (folder.empty()) {
        // An empty folder would be the working folder, which holds nobody's settings.
        review.error = "Nothing was restored: Brevane has no folder to restore into. Pick the game's User.ini "
                       "with File > Open first.";
        return review;
    }
    std::vector<std::string> missing;
    for (const char* name : kFiles) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(folder + name + ".bak", ec))
            missing.push_back(folder + name + ".bak");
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
        const FileText backup = ReadFile(path + ".bak");
        if (!backup.ok) {
            review.error = "Nothing was restored: " + path + ".bak could not be read: " + backup.error;
            return review;
        }
        std::error_code ec;
        const bool fileMissing = !std::filesystem::exists(path, ec) && !ec;
        const FileText now = fileMissing ? FileText{true, "", ""} : ReadFile(path);
        if (!now.ok) {
            review.error = "Nothing was restored: " + path + " could not be read: " + now.error;
            return review;
        }
        review.diff += unifiedDiff(fileMissing ? std::string("/dev/null") : std::string("a/") + name,
                                   std::string("b/") + name, now.text, backup.text);
        review.files.push_back({path, backup.text});
    }
    review.ok = true;
    return review;
}

SaveOutcome restoreBackups(const BackupRestore& review) {
    if (!review.ok) return {false, review.folder, review.error};
    return writeFilesSafely(review.files);
}

} // namespace brevane
