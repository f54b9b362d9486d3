/*
 * Builds one File > Installations entry per installation found, in list order: a caption of the
 * System folder and what found it, and whether it is the folder now edited.
 */
#include "app/installations_menu.h"

#include "app/ini.h"

namespace brevane {

namespace {
std::string withoutAccessKeys(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}
} // namespace

std::vector<InstallationEntry> installationEntries(const INI& ini) {
    std::vector<InstallationEntry> entries;
    for (const Installation& installation : ini.installation.installations) {
        InstallationEntry entry;
        entry.caption = withoutAccessKeys(installation.systemFolder + "  (" + installation.foundBy + ")");
        // After File > New (DefaultsLoaded) no entry is current.
        entry.current = !ini.state.DefaultsLoaded && installation.systemFolder == ini.state.SystemFolder;
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace brevane
