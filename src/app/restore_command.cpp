// File > Restore Backup: review first, then the restore through the safe save, then a reload.
#include "app/ini.h"

namespace brevane {

void INI::mnuFileRestore_Click() {
    // The backups stand where a save writes: after File > New that is the installation.
    const BackupRestore review =
        reviewBackupRestore(state.DefaultsLoaded ? state.InstalledSystemFolder : state.SystemFolder);
    if (!review.ok) {
        message(review.error, tk::MessageButtons::Ok, tk::MessageIcon::Warning);
        return;
    }
    if (showRestoreReview) showRestoreReview(review);
}

bool INI::restoreReviewedBackups(const BackupRestore& review) {
    const SaveOutcome outcome = restoreBackups(review);
    if (!outcome.ok) {
        message(saveFailureMessage(outcome), tk::MessageButtons::Ok, tk::MessageIcon::Critical);
        return false;
    }
    state.SystemFolder = review.folder;
    state.DefaultsLoaded = false;
    Load_INI_Form();
    return true;
}

} // namespace brevane
