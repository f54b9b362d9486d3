#pragma once
// The intent record of a save: a small file beside User.ini and UT2004.ini, written (flushed) before
// the first rename of a save and removed after its last, naming every rename the save is about to
// make. A save killed between the two leaves it behind, and the next save of the folder (or the next
// start) reads it and either makes the remaining renames or undoes the ones made, so the pair is never
// left one new and one old.
#include <string>
#include <vector>

namespace brevane {

/// One file of an interrupted save: what was there before and what the save put (or would put) there.
struct IntentFile {
    std::string target;      ///< the file replaced (a link's target)
    std::string temp;        ///< its new contents, until renamed over `target`
    std::string bak;         ///< "<file>.bak"; "" when the file did not exist
    std::string bakTemp;     ///< the previous contents, until renamed over `bak` (or removed: keepBackup)
    bool keepBackup = false; ///< the previous contents were empty: the old .bak stays
    std::string before;      ///< contentSum of the previous contents; "" when the file did not exist
    std::string after;       ///< contentSum of the new contents
};

struct SaveIntent {
    std::string historyEntry; ///< the save's history entry, made before the renames; "" when none
    std::vector<IntentFile> files;
};

/// The record's name in the System folder.
inline constexpr const char* kIntentFileName = ".brevane-save.intent";

/// Size and a hash of `bytes`: enough to tell the contents before a save from those after it.
std::string contentSum(const std::string& bytes);

/// Writes the record into `folder` (ending with a separator), flushed and in one rename; 0 or the
/// error number.
int writeIntent(const std::string& folder, const SaveIntent& intent);
/// Removes the record, once the save it describes is complete or undone.
void removeIntent(const std::string& folder);

/// When `folder` holds the record of a save that was interrupted, finishes that save: every file
/// still as it was before gets its new contents, unless one of them was changed by someone else since,
/// in which case the files already replaced get their previous contents back instead. The caller holds
/// the folder's save lock. Returns the sentence that says which happened, or "" when nothing was found.
std::string finishInterruptedSave(const std::string& folder);

} // namespace brevane
