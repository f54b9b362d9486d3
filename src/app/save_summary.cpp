/*
 * Turns what a save did into its status bar line. savedSummary formats the two counts, and
 * saveStatus chooses the line's start from the report, then names the settings not written and the
 * raw pages whose edits stay unsaved.
 */
#include "app/save_summary.h"

namespace brevane {

std::string savedSummary(int userSettings, int gameSettings) {
    if (userSettings == 0 && gameSettings == 0) return "Nothing to save";
    const auto settings = [](int n) { return std::to_string(n) + (n == 1 ? " setting" : " settings"); };
    std::string line = "Saved ";
    if (userSettings > 0) line += settings(userSettings) + " in User.ini";
    // With both counts above zero, the second one drops the word "settings": (2, 1) gives "Saved 2
    // settings in User.ini, 1 in UT2004.ini".
    if (userSettings > 0 && gameSettings > 0) return line + ", " + std::to_string(gameSettings) + " in UT2004.ini";
    if (gameSettings > 0) line += settings(gameSettings) + " in UT2004.ini";
    return line;
}

namespace {
// Joins names with ", " and puts " and " before the last one: {A, B, C} gives "A, B and C". A
// single name stands alone, and an empty list gives "".
std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}
} // namespace

std::string saveStatus(const SaveReport& report) {
    const bool wrote = report.userWritten > 0 || report.gameWritten > 0;
    const bool leftUnsaved = !report.unstored.empty() || !report.editedRawPages.empty();
    // Checked in this order: anything written gives the counts; otherwise a conflict settled with
    // the file's value; otherwise something left unsaved; otherwise nothing to save.
    std::string line = wrote                   ? savedSummary(report.userWritten, report.gameWritten)
                       : report.fileValuesKept ? "Nothing saved: the file's values kept"
                       : leftUnsaved           ? "Nothing saved"
                                               : "Nothing to save";
    // Appended whatever the start of the line was, so "Nothing saved" can be followed by ". Not
    // saved: X of User.ini".
    if (!report.unstored.empty()) line += ". Not saved: " + listed(report.unstored);
    if (!report.editedRawPages.empty())
        line += ". The edits of " + listed(report.editedRawPages) +
                (report.editedRawPages.size() == 1 ? " are saved by its own S A V E button"
                                                   : " are saved by their own S A V E buttons");
    return line;
}

} // namespace brevane
