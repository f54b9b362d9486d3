// File > Restore Backup: review first, then the restore through the safe save, then a reload.
#include "app/ini.h"
#include "documents/save_history.h"

namespace brevane {

void INI::mnuFileRestore_Click() {
    // The backups stand where a save writes: after File > New that is the installation.
    const std::string folder = state.DefaultsLoaded ? state.InstalledSystemFolder : state.SystemFolder;
    const BackupRestore review = reviewBackupRestore(folder);
    // Without the .bak files the history may still hold older saves: the view offers those.
    if (!review.ok && (folder.empty() || listHistory(folder).empty())) {
        message(review.error, tk::MessageButtons::Ok, tk::MessageIcon::Warning);
        return;
    }
    if (showRestoreReview) showRestoreReview(review);
}

bool INI::restoreReviewedBackups(const BackupRestore& review) {
    if (!gameAllowsSave()) return false;
    std::string historyError;
    const SaveOutcome outcome = restoreBackups(review, &historyError);
    if (!outcome.interruptedSave.empty())
        message(outcome.interruptedSave, tk::MessageButtons::Ok, tk::MessageIcon::Warning);
    if (!outcome.ok) {
        message(saveFailureMessage(outcome), tk::MessageButtons::Ok, tk::MessageIcon::Critical);
        return false;
    }
    if (!historyError.empty())
        message("The files before this restore could not be kept in the save history: " + historyError,
                tk::MessageButtons::Ok, tk::MessageIcon::Warning);
    state.SystemFolder = review.folder;
    state.DefaultsLoaded = false;
    Load_INI_Form();
    return true;
}

} // namespace brevane
