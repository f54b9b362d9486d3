// File > Review Changes and the command line's dry runs: what a save would write, without writing it.
#include "app/ini.h"
#include "documents/unified_diff.h"
#include "documents/writer.h"

namespace brevane {

INI::PendingChanges INI::pendingChanges() {
    PendingChanges result;
    if (!state.documentsLoaded) {
        result.error =
            "Nothing is loaded: User.ini and UT2004.ini could not be read from " + state.SystemFolder + ".";
        return result;
    }
    // The save after File > New goes into the installation, so that is what it would replace.
    result.folder = state.DefaultsLoaded ? state.InstalledSystemFolder : state.SystemFolder;

    // The collect stores into the documents' value tables; the edited copies are rendered and the
    // originals put back, so reviewing twice, or reviewing and then saving, works on the same input.
    // The comparison is with the files as they are now, the user's edits carried onto them as the save
    // would carry them (a setting changed on both sides shows the user's value).
    const ConfigDocument userBefore = state.userIni;
    const ConfigDocument gameBefore = state.gameIni;
    CollectSettings();
    SavePlan plan;
    planSave(plan, result.folder);
    if (plan.ok) {
        result.userBytes = plan.userBytes();
        result.gameBytes = plan.gameBytes();
    }
    state.userIni = userBefore;
    state.gameIni = gameBefore;
    if (!plan.ok) {
        result.error = plan.error;
        return result;
    }
    for (const FileNow* now : {&plan.userNow, &plan.gameNow}) {
        const std::string& bytes = now == &plan.userNow ? result.userBytes : result.gameBytes;
        // A file Save would create is compared with nothing, as diff -N shows it.
        result.diff += unifiedFileDiff(now->exists ? "a/" + now->name : std::string("/dev/null"), "b/" + now->name,
                                       now->bytes, bytes);
    }
    result.ok = true;
    return result;
}

} // namespace brevane
