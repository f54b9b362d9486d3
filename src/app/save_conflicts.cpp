// The question before a save when a setting the user changed was changed in the file too.
#include "app/ini.h"

namespace brevane {

namespace {
std::string bothValues(const SaveConflict& conflict) {
    const CarriedChange& c = conflict.change;
    const auto shown = [&](const std::string& key, const std::string& value) {
        // A line switched to its commented form (";RenderDevice") says so.
        return key == c.key ? value : key + "=" + value;
    };
    return conflict.describe() + "\r\n        yours:       " + shown(c.mineKey, c.mineValue) +
           "\r\n        the file's:  " + shown(c.diskKey, c.diskValue);
}
} // namespace

void INI::settleConflicts(SavePlan& plan) {
    if (plan.conflicts.empty()) return;
    if (keepYoursWithoutAsking) {
        // A script said what it wants written; it is told what that replaced.
        for (const SaveConflict& conflict : plan.conflicts)
            saveNotes.push_back(conflict.describe() + " was changed on disk to \"" + conflict.change.diskValue +
                                "\" since it was loaded; your value \"" + conflict.change.mineValue +
                                "\" was written");
        return;
    }
    const std::string intro = plan.conflicts.size() == 1
                                  ? "This setting was changed in the file on disk since Brevane loaded it, and "
                                    "you changed it too:\r\n\r\n"
                                  : "These settings were changed in the files on disk since Brevane loaded "
                                    "them, and you changed them too:\r\n\r\n";
    std::string list;
    for (const SaveConflict& conflict : plan.conflicts)
        list += "    " + bothValues(conflict) + "\r\n";
    if (plan.conflicts.size() == 1) {
        if (message(intro + list + "\r\nKeep your value? Yes saves yours, No keeps the file's.",
                    tk::MessageButtons::YesNo, tk::MessageIcon::Question) == tk::MessageAnswer::No)
            plan.keepTheFiles(0);
        return;
    }
    if (message(intro + list + "\r\nKeep your values for all of them? No lets you choose.",
                tk::MessageButtons::YesNo, tk::MessageIcon::Question) == tk::MessageAnswer::Yes)
        return;
    if (message(intro + list + "\r\nKeep the file's values for all of them? No asks for each one.",
                tk::MessageButtons::YesNo, tk::MessageIcon::Question) == tk::MessageAnswer::Yes) {
        for (std::size_t i = 0; i < plan.conflicts.size(); ++i)
            plan.keepTheFiles(i);
        return;
    }
    for (std::size_t i = 0; i < plan.conflicts.size(); ++i)
        if (message("Changed on disk and by you:\r\n\r\n    " + bothValues(plan.conflicts[i]) +
                        "\r\n\r\nKeep your value? Yes saves yours, No keeps the file's.",
                    tk::MessageButtons::YesNo, tk::MessageIcon::Question) == tk::MessageAnswer::No)
            plan.keepTheFiles(i);
}

} // namespace brevane
