#pragma once
// Replacing files so that a failure can never leave one half-written or empty: every new content
// goes to a temporary file beside its target first, and only when all of them are safely on disk are
// they renamed over the targets.
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace brevane {

/// The file a save read moments before it writes: the new contents were made from it.
struct FileAsRead {
    files::Identity identity; ///< unknown: only the bytes are compared
    std::string bytes;
};

struct FileToWrite {
    std::string path;  ///< the file to replace or create
    std::string bytes; ///< its complete new contents
    /// When set, the file `path` must still be (the same file, not one renamed into its place, with
    /// the same bytes); otherwise nothing is written and the outcome says changedMeanwhile.
    const FileAsRead* madeFrom = nullptr;
};

struct SaveOutcome {
    bool ok = true;
    std::string file;   ///< when !ok: the path of the file that could not be saved
    std::string reason; ///< when !ok: the operating system's reason, e.g. "Permission denied"
    /// When !ok: a file was not the one it was made from any more; read it again and redo the save.
    bool changedMeanwhile = false;
    /// When ok: the files now in place, in the order given (unknown where the system did not say).
    std::vector<files::Identity> written;

    static SaveOutcome failure(std::string file, std::string reason, bool changedMeanwhile = false) {
        SaveOutcome outcome;
        outcome.ok = false;
        outcome.file = std::move(file);
        outcome.reason = std::move(reason);
        outcome.changedMeanwhile = changedMeanwhile;
        return outcome;
    }
};

/// Moves the file `from` over `to` in one step; 0 on success, otherwise the error number.
using RenameStep = std::function<int(const std::string& from, const std::string& to)>;

/// Writes every file, all or nothing:
/// 1. each new content goes to a temporary file in its target's folder, with the target's
///    permissions (a new file gets the usual ones), and is flushed to disk; the previous contents
///    of each existing target are written the same way for "<target>.bak";
/// 2. only then are the temporaries renamed over the targets, and once every target is in place,
///    over the .bak files. When any rename fails, every file already replaced, .bak files included,
///    gets its previous contents back, so the message "No file was replaced" holds.
/// A target that is read-only (no write bit, also for root), not a regular file, a link to nothing, a
/// link owned by another user than its target, or in a missing folder fails the whole save: no file is
/// replaced and no temporary file is left. A symbolic link is followed and its target replaced, so the
/// link stays; its .bak stands beside the link, in the folder the program was given. A target that is
/// empty now (a crash while writing leaves that) keeps a .bak that is not empty. A .bak name held by
/// something other than a regular file (a FIFO, a device) is never opened, only replaced. Before
/// anything is written, the temporaries of saves whose process is gone are removed from the targets'
/// folders (removeStaleTemporaries). A target with `madeFrom` is compared with it when its previous
/// contents are read and once more just before the first rename.
/// `rename` is the rename step (the system's by default); tests pass one that fails as a busy file does.
SaveOutcome writeFilesSafely(const std::vector<FileToWrite>& files, const RenameStep& rename = {});

/// Removes from `folder` the temporary files a save of this program left when its process was killed
/// half-way (".NAME.brevane-PID-N.tmp" whose process PID no longer runs). A live save's are kept.
void removeStaleTemporaries(const std::string& folder);

/// The text the program shows for a failed save, naming the file and the reason.
std::string saveFailureMessage(const SaveOutcome& outcome);

} // namespace brevane
