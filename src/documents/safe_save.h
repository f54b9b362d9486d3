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
    /// When ok: every file already held exactly its new contents, so nothing was touched at all.
    bool nothingToWrite = false;
    /// When ok: why the replaced files could not be kept in the save history ("" when they were, or
    /// when no history was asked for). The save itself went ahead.
    std::string historyError;
    /// What was found of an earlier save that had been interrupted, and done about it ("" when none).
    std::string interruptedSave;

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

/// What a save of the game's pair asks of writeFilesSafely beyond writing the files.
struct SaveOptions {
    /// The System folder whose SaveLock the caller holds, ending with a separator: the save's intent
    /// record stands there, so that a save killed half-way is finished by the next. "" for a single
    /// file saved elsewhere (a raw page's Save As), where one rename replaces it.
    std::string lockedFolder;
    /// Keep the files replaced in the save history of `lockedFolder`, saying `changed` of the save.
    bool keepHistory = false;
    std::vector<std::string> changed;
    /// The rename step (the system's when unset); tests pass one that fails as a busy file does.
    RenameStep rename;
    /// Called with a short name of each step before it changes anything on disk. Tests throw from it
    /// to stop the save there, as a kill would: nothing after it runs, nothing is cleaned up.
    std::function<void(const std::string& step)> beforeStep;
};

/// Writes every file, all or nothing. When every file exists and already holds its new contents,
/// nothing at all is touched (no .bak, no history). Otherwise, in this order, so that a kill at any
/// instant leaves a state the next save completes or undoes (finishInterruptedSave):
/// 1. the history entry of the files about to be replaced (when asked), flushed, not yet listed;
/// 2. each new content to a temporary file in its target's folder, with the target's permissions (a
///    new file gets the usual ones), flushed; the previous contents of each existing target likewise,
///    to become "<target>.bak";
/// 3. the intent record naming every rename below (when `lockedFolder` is set), flushed;
/// 4. the last check: each file is compared with what was read (which file it is, its size, its time
///    of change and its bytes). A file changed since, in place or by a rename, is never replaced: the
///    outcome says changedMeanwhile and nothing was written;
/// 5. the temporaries renamed over the targets, then over the .bak files; the history entry listed;
///    the intent record removed.
/// When a rename fails, every file already replaced, .bak files included, gets its previous contents
/// back, so the message "No file was replaced" holds.
/// A target that is read-only (no write bit, also for root), not a regular file, a link to nothing, a
/// link owned by another user than its target, or in a missing folder fails the whole save: no file is
/// replaced and no temporary file is left. A symbolic link is followed and its target replaced, so the
/// link stays; its .bak stands beside the link, in the folder the program was given. A target that is
/// empty now (a crash while writing leaves that) keeps a .bak that is not empty. A .bak name held by
/// something other than a regular file (a FIFO, a device) is never opened, only replaced. A target
/// with `madeFrom` must also still be the file it was made from when its previous contents are read.
SaveOutcome writeFilesSafely(const std::vector<FileToWrite>& files, const SaveOptions& options = {});

/// Removes from `folder` the temporary files a save of this program left when it was killed half-way
/// (".NAME.brevane-PID-N.tmp"), whatever process they name: the caller holds the folder's save lock,
/// so no save is writing them now. Run after finishInterruptedSave, which may still need some.
void removeStaleTemporaries(const std::string& folder);

/// The text the program shows for a failed save, naming the file and the reason.
std::string saveFailureMessage(const SaveOutcome& outcome);

} // namespace brevane
