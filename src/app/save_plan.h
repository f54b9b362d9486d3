#pragma once
// What a save is about to write: the user's edits carried onto User.ini and UT2004.ini as they are on
// disk now, with the settings someone else changed too (the question the window asks before writing).
#include <string>
#include <vector>

#include "documents/config_document.h"
#include "documents/document_merge.h"
#include "documents/safe_save.h"
#include "documents/writer.h"

namespace brevane {

/// One of the two files as it is on disk now: when it exists, which file it is and its bytes.
struct FileNow : FileAsRead {
    std::string name; ///< "User.ini" or "UT2004.ini"
    std::string path;
    bool exists = false;
    /// It is not what the last load read (or the last save wrote): other bytes, or another file put
    /// in its place by a rename.
    bool changedSinceLoad = false;
};

/// A setting the user changed that the file on disk changed too, to something else.
struct SaveConflict {
    bool userIni = true; ///< in User.ini, else in UT2004.ini
    CarriedChange change;
    /// "DesiredFOV in [Engine.PlayerController] of User.ini"
    std::string describe() const;
};

/// What the user answered about a setting changed on both sides. It holds while the setting stands as
/// it did then: when the file's value changes again (the files are read again after the question),
/// that is a new conflict, asked about anew.
struct ConflictAnswer {
    bool userIni = true;
    std::string section, key, diskKey, diskValue, mineKey, mineValue;
    bool keepMine = true;

    explicit ConflictAnswer(const SaveConflict& conflict, bool keepMine);
    bool answers(const SaveConflict& conflict) const;
};

struct SavePlan {
    SavePlan() = default;
    SavePlan(const SavePlan&) = delete; // it points into itself
    SavePlan& operator=(const SavePlan&) = delete;

    bool ok = false;
    std::string error;  ///< when !ok: why nothing can be saved (a file on disk unreadable)
    std::string folder; ///< where the files are written, ending with a separator
    FileNow userNow, gameNow;
    /// What is written: the window's documents, or for a file changed since the load that file as it
    /// is now with the user's edits carried onto it (`user` / `game` then point at `carried...`).
    const ConfigDocument* user = nullptr;
    const ConfigDocument* game = nullptr;
    ConfigDocument carriedUser, carriedGame;
    WriterInputs inputs;
    std::vector<SaveConflict> conflicts;   ///< written with the user's value unless keepTheFiles is called
    std::vector<std::string> lost;         ///< settings the user changed whose line the file no longer has
    std::vector<std::string> changedNames; ///< the settings this save changes, for the history
    /// How many settings the save writes into each file (an alias list counts as one); a conflict
    /// settled with the file's value is not written and not counted.
    int userWritten = 0, gameWritten = 0;

    /// Puts the file's value back for conflict `index`: the save keeps what the file has there.
    void keepTheFiles(std::size_t index);
    std::string userBytes() const;
    std::string gameBytes() const;
};

} // namespace brevane
