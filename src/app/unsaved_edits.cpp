// Whether the window holds edits that are not saved yet, and the question asked before a step would
// drop them. The front ends only ask the model; the rule lives here once.
#include "app/ini.h"

namespace brevane {

const char* const INI::kUnsavedEditsQuestion =
    "Your changes are not saved yet.\r\n\r\nSave them to User.ini and UT2004.ini?";

LoadSnapshot INI::snapshotNow() {
    // The steps know how to make their rows comparable, and they write it into the load snapshot; the
    // load's own snapshot is set aside meanwhile, since the save stores rows by it.
    LoadSnapshot load = std::move(state.loaded);
    state.loaded.clear();
    for (SettingsStep* step : pages.loadOrder())
        step->rememberLoaded();
    LoadSnapshot now = std::move(state.loaded);
    state.loaded = std::move(load);
    return now;
}

void INI::rememberSavedState() {
    m_savedState = snapshotNow();
    m_savedTextToSpeechAliases = RTB_TextToSpeechAlias.text();
    m_savedAliases = RTB_Aliases.text();
    m_unstoredSettings = state.unstoredSettings;
}

bool INI::hasUnsavedEdits() {
    if (!state.documentsLoaded) return false; // nothing loaded, nothing a save could keep
    return !editedRawPages().empty() || hasUnsavedSettings();
}

bool INI::hasUnsavedSettings() {
    // The default copies shown after File > New are not in the installation until they are saved.
    if (state.DefaultsLoaded) return true;
    if (!m_unstoredSettings.empty()) return true;
    if (RTB_TextToSpeechAlias.text() != m_savedTextToSpeechAliases || RTB_Aliases.text() != m_savedAliases)
        return true;
    return !(snapshotNow() == m_savedState);
}

std::vector<int> INI::editedRawPages() const {
    std::vector<int> pages;
    for (int page : {0, 1})
        if (RTB_User[page].userEdited()) pages.push_back(page);
    return pages;
}

std::string INI::unsavedEditsQuestion() {
    const std::vector<int> pages = editedRawPages();
    if (pages.empty()) return kUnsavedEditsQuestion;
    std::string named = kRawPageNames[pages.front()];
    if (pages.size() == 2) named += " and " + std::string(kRawPageNames[pages.back()]);
    const std::string copies = pages.size() == 1
                                   ? "the page's text under a name you choose, as its S A V E button does"
                                   : "each page's text under a name you choose, as its S A V E button does";
    if (!hasUnsavedSettings())
        return "Your changes to " + named + " are not saved yet.\r\n\r\nSave " + copies + "?";
    return "Your changes are not saved yet, and neither are those to " + named +
           ".\r\n\r\nSave them to User.ini and UT2004.ini, and " + copies + "?";
}

bool INI::saveUnsavedEdits() {
    const std::vector<int> pages = editedRawPages();
    // A save that failed has said why; going on would lose the edits the user asked to keep.
    if ((pages.empty() || hasUnsavedSettings()) && !saveDocuments()) return false;
    for (int page : pages) {
        rawPages.cb_SaveUserText_Click(page);
        // Cancelled, or the file could not be written (which the page has said): the page keeps its edits.
        if (RTB_User[page].userEdited()) return false;
    }
    return true;
}

bool INI::mayDropUnsavedEdits() {
    if (!hasUnsavedEdits()) return true;
    switch (message(unsavedEditsQuestion(), tk::MessageButtons::SaveDiscardCancel, tk::MessageIcon::Question)) {
    case tk::MessageAnswer::Save:
        return saveUnsavedEdits();
    case tk::MessageAnswer::Discard:
        return true;
    default:
        return false;
    }
}

bool INI::Form_QueryUnload() {
    if (!m_unloadApproved) m_unloadApproved = mayDropUnsavedEdits();
    return m_unloadApproved;
}

} // namespace brevane
