#pragma once
// The status bar line after a save: what it wrote into each file, and what it did not.
#include <string>
#include <vector>

namespace brevane {

/// "Saved 2 settings in User.ini, 1 in UT2004.ini", "Saved 1 setting in UT2004.ini", or "Nothing to
/// save" when both counts are 0.
std::string savedSummary(int userSettings, int gameSettings);

/// What a finished save did and left undone.
struct SaveReport {
    int userWritten = 0, gameWritten = 0;    ///< settings written into each file
    bool fileValuesKept = false;             ///< the user kept the file's value in a conflict
    std::vector<std::string> unstored;       ///< settings that could not be written ("X of User.ini")
    std::vector<std::string> editedRawPages; ///< raw pages with edits File > Save does not write
};

/// The status line for `report`. It never says "Nothing to save" while something stays unsaved: with
/// nothing written after keeping the file's values it says "Nothing saved: the file's values kept";
/// the settings not written and the raw pages with edits of their own are named after the count.
std::string saveStatus(const SaveReport& report);

} // namespace brevane
