#pragma once
// File > Restore Backup and `brevane-cli restore`: putting back the User.ini.bak and UT2004.ini.bak
// that every save leaves beside the files, or the files of before any save the history keeps. The
// restore is itself a save (locked, the files it replaces become the new .bak and go into the
// history), so a restore can be undone by restoring again.
#include <string>
#include <vector>

#include "documents/safe_save.h"

namespace brevane {

/// What restoring the backups of one folder would do, read without writing anything.
struct BackupRestore {
    bool ok = false;
    std::string error;              ///< when !ok: why nothing can be restored (the missing backups named)
    std::string folder;             ///< the folder of the files, ending with a separator
    std::string diff;               ///< unified diff from the files now to their backups; "" when equal
    std::vector<FileToWrite> files; ///< User.ini and UT2004.ini with their backups' bytes
    int generation = 0;             ///< 0: the .bak files; N: the files before the Nth newest save
};

/// Reads both backups of `folder` (ending with a separator) and compares them with the files. Both
/// backups must be there: restoring one file of the pair would leave a pair that never was. An empty
/// `folder` (none is known) restores nothing rather than reading the working folder.
/// With `generation` N > 0 the files come from the save history instead: the files before the Nth newest
/// save (1 = before the latest).
BackupRestore reviewBackupRestore(const std::string& folder, int generation = 0);

/// Writes the reviewed backups' bytes over the files, both or neither, through the safe save, holding
/// the folder's save lock: the files replaced become the new .bak and the newest save of the history.
/// `historyError`, when given, receives why the history could not keep them (the restore still ran).
SaveOutcome restoreBackups(const BackupRestore& review, std::string* historyError = nullptr);

} // namespace brevane
