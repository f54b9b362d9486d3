#pragma once
// Carrying the user's edits onto a file that someone else wrote meanwhile (the game writes User.ini
// when it quits). The edits are the lines where the user's document differs from the one the load
// read; each is stored into the same line of the file as it is now, found by its section and key,
// and every other line stays the file's own.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "documents/config_document.h"

namespace brevane {

/// One line the user changed, and where it goes in the file as it is now.
struct CarriedChange {
    std::string section;               ///< the header line above it ("" before the first header)
    std::string key;                   ///< its key as the load read it
    std::string loadedValue;           ///< the value the load read
    std::string mineKey, mineValue;    ///< what the user's edit makes of the line
    std::optional<std::size_t> target; ///< the same line in the file now; none when the file lost it
    std::string diskKey, diskValue;    ///< that line now, when there is one

    /// Someone else changed this line too, to something other than the user's edit.
    bool changedOnBothSides() const {
        return target && (diskKey != key || diskValue != loadedValue) &&
               (diskKey != mineKey || diskValue != mineValue);
    }
};

/// The keys and values of a document's lines as they stood at one moment (the load, the last save).
struct DocumentColumns {
    std::vector<std::string> keys, values;
};
DocumentColumns columnsOf(const ConfigDocument& doc);
/// The keys and values of `doc`'s lines as its file stood when read (its `source`), before any edit.
DocumentColumns columnsAsRead(const ConfigDocument& doc);

/// The lines where `mine` differs from `loaded` (the same lines as they stood at the load, before the
/// user's edits stored into them), each located in `current` by its section header, its key and which
/// of that section's lines with that key it is.
std::vector<CarriedChange> changesSinceLoad(const DocumentColumns& loaded, const ConfigDocument& mine,
                                            const ConfigDocument& current);

/// Stores the user's key and value into the change's line of `current`; a change whose line the file
/// lost changes nothing.
void applyMine(ConfigDocument& current, const CarriedChange& change);

/// The keys of the lines whose key or value differ from the same lines as `doc`'s file held them (its
/// source), in file order, each named once ("DesiredFOV"). Compares line by line without making a
/// document of the file as read, so a save of a large pair stays cheap.
/// The settings added since (doc.added) follow, by their keys.
std::vector<std::string> changedSettingNames(const ConfigDocument& doc);
/// How many settings a save of `doc` writes: its lines whose key or value differ from its file as
/// read, and its added settings.
std::size_t changedSettingCount(const ConfigDocument& doc);

/// The line of `current` that holds the added `setting` now (someone else wrote it meanwhile): in its
/// section, its key exactly or else in other letter case.
std::optional<std::size_t> lineOfAdded(const ConfigDocument& current, const AddedSetting& setting);

} // namespace brevane
