// The files change on disk while the window is open: the game writes User.ini when it quits.
#include "app/ini.h"
#include "documents/read_file.h"

namespace brevane {

bool INI::hasEditsSinceLoad() {
    if (!state.documentsLoaded) return false;
    if (aliasPages.speechAliasesChanged() || aliasPages.aliasesChanged()) return true;
    // A raw page's text is the user's too: loading the files again would replace it.
    if (!editedRawPages().empty() || !m_unstoredSettings.empty()) return true;
    const ConfigDocument userBefore = state.userIni;
    const ConfigDocument gameBefore = state.gameIni;
    const std::vector<std::string> noticesBefore = state.collectNotices;
    const std::vector<std::string> unstoredBefore = state.unstoredSettings;
    CollectSettings();
    const bool edited = !changedSettingNames(state.userIni).empty() || !changedSettingNames(state.gameIni).empty();
    state.userIni = userBefore;
    state.gameIni = gameBefore;
    state.collectNotices = noticesBefore;
    state.unstoredSettings = unstoredBefore;
    return edited;
}

void INI::filesChangedOnDisk() {
    if (!state.documentsLoaded || state.DefaultsLoaded || state.folderAtLoad != state.SystemFolder) return;
    std::string changed;
    for (auto [name, atLoad] :
         {std::pair{"User.ini", &state.userIni.source}, std::pair{"UT2004.ini", &state.gameIni.source}}) {
        const FileText now = ReadFile(state.SystemFolder + name);
        // A file being replaced may be missing for a moment: the watcher reports again when it is back.
        if (now.ok && now.text != *atLoad) changed += changed.empty() ? name : std::string(" and ") + name;
    }
    if (changed.empty()) return; // our own save, or a write of the same bytes
    const auto status = [this](const std::string& text) {
        if (services.status) services.status->showStatus(text);
    };
    if (hasEditsSinceLoad()) {
        status(changed + " changed on disk; your changes will be saved onto it");
        return;
    }
    const int tab = selectedTab;
    Load_INI_Form();
    selectedTab = tab;
    if (state.documentsLoaded) status(changed + " changed on disk and was loaded again");
}

} // namespace brevane
