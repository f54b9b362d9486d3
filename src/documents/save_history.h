#pragma once
// The files every save replaced, kept for the last 20 saves of each System folder under the user's
// own data ($XDG_STATE_HOME/brevane/history/ or ~/.local/state/brevane/history/; on Windows
// %LOCALAPPDATA%/brevane/history/), so any of them can come back: the .bak beside the files holds only the last.
#include <optional>
#include <string>
#include <vector>

#include "documents/read_file.h"

namespace brevane {

/// How many saves the history keeps per System folder.
inline constexpr std::size_t kHistorySaves = 20;

/// One kept save: the files it replaced, when it ran and the settings it changed.
struct HistoryEntry {
    int number = 0;                   ///< 1 = the files before the latest save, 2 = before the one before...
    std::string folder;               ///< where its files are kept, ending with a separator
    std::string time;                 ///< the save's local time, "2026-12-13 01:02:03"
    std::vector<std::string> changed; ///< the settings the save changed (keys, or what it did)
    bool has(const std::string& name) const; ///< it kept a copy of "User.ini" / "UT2004.ini"
};

/// One file a save is about to replace, with the bytes it holds now.
struct ReplacedFile {
    std::string name; ///< "User.ini" or "UT2004.ini"
    std::string bytes;
    /// When set, the file that holds `bytes` now: the history gives it a second name instead of
    /// copying it, where the file system allows (the save then renames another file into its place).
    std::string path = {};
};

/// The folder of the history of `systemFolder` (which ends with a separator); "" when the user has no
/// data folder (no XDG_STATE_HOME, no home).
std::string historyFolderFor(const std::string& systemFolder);

/// Keeps `replaced` as the newest save of `systemFolder`, with the time now and `changed`, and forgets
/// all but the newest kHistorySaves. Returns "" or why it could not be kept.
std::string keepInHistory(const std::string& systemFolder, const std::vector<ReplacedFile>& replaced,
                          const std::vector<std::string>& changed);

/// The first half of keepInHistory, for a save that must have its entry on disk before it replaces a
/// file: assembles the entry, flushed, under a name no listing shows, and sets `entry` to it. Entries
/// another such save left half-made are removed first (the caller holds the folder's save lock).
/// Returns "" or why it could not be kept (then `entry` is "" and nothing is left).
std::string prepareHistoryEntry(const std::string& systemFolder, const std::vector<ReplacedFile>& replaced,
                                const std::vector<std::string>& changed, std::string& entry);
/// Makes a prepared entry the newest kept save and forgets all but the newest kHistorySaves. An entry
/// that is no longer there (placed already) is left alone. Returns "" or why it could not be placed.
std::string placeHistoryEntry(const std::string& entry);
/// Forgets a prepared entry whose save did not happen.
void dropHistoryEntry(const std::string& entry);

/// The kept saves of `systemFolder`, newest first.
std::vector<HistoryEntry> listHistory(const std::string& systemFolder);

/// The history as `brevane-cli history` prints it: one line per save, "N  TIME  changed: NAMES".
std::string describeHistory(const std::vector<HistoryEntry>& entries);

} // namespace brevane
