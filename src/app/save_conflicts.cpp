// The question before a save when a setting the user changed was changed in the file too.
#include <algorithm>

#include "app/ini.h"

namespace brevane {

namespace {
// Builds one conflict's entry for the question: its description, then the user's side and the
// file's side on indented lines of their own. A side whose key equals the setting's key shows only
// its value; a side whose key differs, such as ";RenderDevice" for "RenderDevice", shows
// "key=value", so the switch to the commented line can be seen.
std::string bothValues(const SaveConflict& conflict) {
    const CarriedChange& c = conflict.change;
    const auto shown = [&](const std::string& key, const std::string& value) {
        // A line switched to its commented form (";RenderDevice") says so.
        return key == c.key ? value : key + "=" + value;
    };
    return conflict.describe() + "\r\n        yours:       " + shown(c.mineKey, c.mineValue) +
           "\r\n        the file's:  " + shown(c.diskKey, c.diskValue);
}

// Gives the first stored answer whose file, section, key and both sides all equal the conflict's,
// or nullptr. An answer given before the file's value changed again matches nothing, so that
// conflict is asked about anew.
const ConflictAnswer* answerTo(const SaveConflict& conflict, const std::vector<ConflictAnswer>& answers) {
    const auto found = std::find_if(answers.begin(), answers.end(),
                                    [&](const ConflictAnswer& answer) { return answer.answers(conflict); });
    return found == answers.end() ? nullptr : &*found;
}
} // namespace

// Walks the conflicts in plan order, because keepTheFiles takes the index into plan.conflicts.
// Returns false when a conflict has no answer and keepYoursWithoutAsking is off; the caller must
// then ask and settle again.
bool INI::settleConflicts(SavePlan& plan, std::vector<ConflictAnswer>& answers) {
    bool settled = true;
    for (std::size_t i = 0; i < plan.conflicts.size(); ++i) {
        const SaveConflict& conflict = plan.conflicts[i];
        const ConflictAnswer* answer = answerTo(conflict, answers);
        if (!answer && keepYoursWithoutAsking) {
            // A script said what it wants written; it is told what that replaced.
            saveNotes.push_back(conflict.describe() + " was changed on disk to \"" + conflict.change.diskValue +
                                "\" since it was loaded; your value \"" + conflict.change.mineValue +
                                "\" was written");
            // Recording the implied answer means the next settle of the same conflict finds it and
            // adds no second note.
            answers.emplace_back(conflict, true);
            continue;
        }
        if (!answer) {
            settled = false;
            continue;
        }
        // A conflict answered "keep mine" needs no step: carrying the edits already wrote the
        // user's value. Only "keep the file's" undoes it, which also takes the setting out of
        // changedNames and lowers the written count.
        if (!answer->keepMine) plan.keepTheFiles(i);
    }
    return settled;
}

// Asks only about the conflicts without an answer, and returns true at once when there are none.
// It returns false on Cancel, and the stored answers are then left as they were.
bool INI::askAboutConflicts(const SavePlan& plan, std::vector<ConflictAnswer>& answers) {
    std::vector<const SaveConflict*> open;
    for (const SaveConflict& conflict : plan.conflicts)
        if (!answerTo(conflict, answers)) open.push_back(&conflict);
    if (open.empty()) return true;

    const bool one = open.size() == 1;
    std::string text = one ? "This setting was changed in the file on disk since Brevane loaded it, and you "
                             "changed it too:\r\n\r\n"
                           : "These settings were changed in the files on disk since Brevane loaded them, and "
                             "you changed them too:\r\n\r\n";
    for (const SaveConflict* conflict : open)
        text += "    " + bothValues(*conflict) + "\r\n";
    text += one ? "\r\nWhich value should the save write?" : "\r\nWhich values should the save write?";

    // The answers are gathered here and appended only after the last one is given. A Cancel
    // partway through therefore stores none of them.
    std::vector<ConflictAnswer> given;
    if (one) {
        enum { KeepMine, KeepTheFiles, Cancel };
        const std::size_t pick = choose(text, {"Keep Mine", "Keep the File's", "Cancel"}, Cancel);
        if (pick == Cancel) return false;
        answers.emplace_back(*open.front(), pick == KeepMine);
        return true;
    }
    enum { MineForAll, TheFilesForAll, ChooseForEach, Cancel };
    const std::size_t pick =
        choose(text, {"Keep Mine for All", "Keep the File's for All", "Choose for Each", "Cancel"}, Cancel);
    if (pick == Cancel) return false;
    for (std::size_t i = 0; i < open.size(); ++i) {
        bool keepMine = pick == MineForAll;
        if (pick == ChooseForEach) {
            // Escape on any of them cancels the whole save: half the answers would be a guess.
            enum { Mine, TheFiles, CancelAll };
            // Each conflict gets its own question, numbered within the open ones: the second of
            // three reads "(2 of 3)".
            const std::size_t each =
                choose("Changed on disk and by you (" + std::to_string(i + 1) + " of " +
                           std::to_string(open.size()) + "):\r\n\r\n    " + bothValues(*open[i]),
                       {"Keep Mine", "Keep the File's", "Cancel"}, CancelAll);
            if (each == CancelAll) return false;
            keepMine = each == Mine;
        }
        given.emplace_back(*open[i], keepMine);
    }
    answers.insert(answers.end(), given.begin(), given.end());
    return true;
}

} // namespace brevane
