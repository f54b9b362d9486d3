// Module Save: the save sequence shared by File > Save and Play > Play UT2004.
#include "app/ini.h"

#include <algorithm>
#include <memory>

#include "app/save_summary.h"
#include "documents/save_history.h"
#include "documents/save_lock.h"
#include "documents/writer.h"
#include "toolkit/check_box.h"

namespace brevane {

namespace {
bool checkedByName(const tk::Form& form, const char* name) {
    auto* box = dynamic_cast<const tk::CheckBox*>(form.find(name));
    return box && box->checked();
}

// The control shows something else than the last full load left in it.
bool changedByName(const AppState& state, const tk::Form& form, const char* name) {
    RowInfo row;
    row.control = form.find(name);
    return row.control && !state.loaded.unchanged(row.control, shownValue(row));
}
} // namespace

WriterInputs INI::writerInputs() const {
    WriterInputs inputs;
    // "Quiet Menu" and its neighbour belong to the switches page; they are found by name so the
    // writer does not depend on that page being built.
    inputs.quietMenuChecked = checkedByName(form, "c_Hud(8)");
    inputs.noToolTipsChecked = checkedByName(form, "c_Hud(9)");
    inputs.quietMenuChanged = changedByName(state, form, "c_Hud(8)");
    inputs.noToolTipsChanged = changedByName(state, form, "c_Hud(9)");
    inputs.speechAliasesChanged = aliasPages.speechAliasesChanged();
    inputs.textToSpeechAliases = RTB_TextToSpeechAlias.text();
    inputs.aliasesChanged = aliasPages.aliasesChanged();
    inputs.aliases = RTB_Aliases.text();
    return inputs;
}

void INI::rememberAsLoaded(const std::string& userBytes, const std::string& gameBytes,
                           const files::Identity& userFile, const files::Identity& gameFile) {
    state.folderAtLoad = state.SystemFolder;
    state.userFileAtLoad = userFile;
    state.gameFileAtLoad = gameFile;
    // The documents' lines already are what was written; only their record of the file is renewed,
    // and only when the bytes differ (a save that changed nothing leaves it as it was).
    if (userBytes != state.userIni.source) state.userIni.load(userBytes);
    if (gameBytes != state.gameIni.source) state.gameIni.load(gameBytes);
}

bool INI::saveDocuments() {
    saveNotes.clear();
    if (!state.documentsLoaded) {
        // After a failed load the documents are empty: writing them would empty the real files.
        message("Nothing was saved: User.ini and UT2004.ini could not be loaded from\r\n\r\n    " +
                    state.SystemFolder +
                    "\r\n\r\nso saving now would replace the files with empty ones. Load them first with "
                    "File > Open or File > New.",
                tk::MessageButtons::Ok, tk::MessageIcon::Warning);
        return false;
    }
    if (state.DefaultsLoaded) {
        // The default copies were only a starting point: they are saved into the installation.
        state.SystemFolder = state.InstalledSystemFolder;
        state.DefaultsLoaded = false;
    }
    if (state.SystemFolder.empty()) {
        // No installation folder is known (no home at all): the working folder is nobody's.
        message("Nothing was saved: Brevane has no folder to save into. Pick the game's User.ini with "
                "File > Open first.",
                tk::MessageButtons::Ok, tk::MessageIcon::Warning);
        return false;
    }
    CollectSettings();
    // The rest of the save goes ahead: what could not be stored is left as the file has it.
    for (const std::string& notice : state.collectNotices)
        message(notice, tk::MessageButtons::Ok, tk::MessageIcon::Warning);

    // Another save of this folder (a second window, brevane-cli) finishes first; then the files are
    // read as that save left them. The game does not take the lock: when it writes or replaces a file
    // between the reading and the writing, the files are read again and the edits carried onto them anew.
    constexpr int kAttempts = 5;
    SaveLock lock;
    std::unique_ptr<SavePlan> plan;
    std::vector<ConflictAnswer> answers;
    bool keptTheFiles = false;
    SaveOutcome outcome;
    std::string userBytes, gameBytes;
    for (int attempt = 1;;) {
        if (!lock.held()) {
            if (const std::string error = lock.acquire(state.SystemFolder); !error.empty()) {
                message(error, tk::MessageButtons::Ok, tk::MessageIcon::Critical);
                return false;
            }
            if (!lock.finishedSave().empty()) tell(lock.finishedSave());
        }
        plan = std::make_unique<SavePlan>();
        planSave(*plan, state.SystemFolder);
        if (!plan->ok) {
            lock.release(); // no other save waits while the message is read
            message("Nothing was saved: " + plan->error, tk::MessageButtons::Ok, tk::MessageIcon::Critical);
            return false;
        }
        if (!settleConflicts(*plan, answers)) {
            // The user may take their time: meanwhile another save of the folder must not wait and
            // fail. The files are read again afterwards, and only settings newly in conflict asked about.
            lock.release();
            if (!askAboutConflicts(*plan, answers)) return false;
            continue;
        }
        keptTheFiles = std::any_of(answers.begin(), answers.end(),
                                   [](const ConflictAnswer& answer) { return !answer.keepMine; });
        userBytes = plan->userBytes();
        gameBytes = plan->gameBytes();
        SaveOptions options;
        options.lockedFolder = plan->folder;
        options.keepHistory = true;
        options.changed = plan->changedNames;
        outcome = writeFilesSafely(
            {{plan->folder + "User.ini", userBytes, plan->userNow.exists ? &plan->userNow : nullptr},
             {plan->folder + "UT2004.ini", gameBytes, plan->gameNow.exists ? &plan->gameNow : nullptr}},
            options);
        if (outcome.ok || !outcome.changedMeanwhile || attempt++ == kAttempts) break;
    }
    if (!outcome.ok) {
        lock.release();
        message(saveFailureMessage(outcome), tk::MessageButtons::Ok, tk::MessageIcon::Critical);
        return false;
    }
    const std::string historyError = outcome.historyError;
    // What is left to say waits for no one else's save.
    lock.release();
    for (const std::string& lost : plan->lost)
        tell("Not saved: " + lost + " is no longer in the file, which was changed on disk since it was loaded.");
    if (!historyError.empty())
        tell("The files before this save could not be kept in the save history: " + historyError);
    reportSaved(*plan, keptTheFiles);
    // The files just written are what the next save starts from. When others had changed them, the
    // window shows their changes now too.
    if (plan->userNow.changedSinceLoad || plan->gameNow.changedSinceLoad) {
        loadTexts(userBytes, gameBytes);
    } else {
        for (SettingsStep* step : pages.loadOrder())
            step->rememberLoaded();
        aliasPages.rememberSaved();
    }
    rememberAsLoaded(userBytes, gameBytes, outcome.written.at(0), outcome.written.at(1));
    return true;
}

void INI::tell(const std::string& text) {
    if (keepYoursWithoutAsking) {
        saveNotes.push_back(text);
        return;
    }
    message(text, tk::MessageButtons::Ok, tk::MessageIcon::Warning);
}

void INI::reportSaved(const SavePlan& plan, bool keptTheFiles) {
    SaveReport report;
    report.userWritten = plan.userWritten;
    report.gameWritten = plan.gameWritten;
    report.fileValuesKept = keptTheFiles;
    report.unstored = state.unstoredSettings;
    for (int page : {0, 1})
        if (RTB_User[page].userEdited()) report.editedRawPages.push_back(kRawPageNames[page]);
    rememberSavedState();
    if (services.status) services.status->showStatus(saveStatus(report));
}

} // namespace brevane
