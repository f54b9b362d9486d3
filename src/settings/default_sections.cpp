/*
 * Finds the section a setting belongs in by reading the game's default copy of User.ini or
 * UT2004.ini. defaultCopyPath picks that copy, and defaultSectionOf turns it into a key-to-section
 * table kept in AppState. The table is rebuilt only when the chosen path differs from the one it
 * was last read from, and each lookup is then answered from the table.
 */
#include "settings/default_sections.h"

#include <filesystem>

#include "documents/config_document.h"
#include "documents/read_file.h"

namespace brevane {

std::string defaultCopyPath(const AppState& state, IniFile file) {
    const bool user = file == IniFile::User;
    if (!state.InstalledSystemFolder.empty()) {
        const std::string own = state.InstalledSystemFolder + (user ? "DefUser.ini" : "Default.ini");
        std::error_code ec;
        if (std::filesystem::is_regular_file(own, ec)) return own;
    }
    return state.ProgramFolder + (user ? "Default/User.ini" : "Default/UT2004.ini");
}

std::string defaultSectionOf(AppState& state, IniFile file, std::string_view key) {
    AppState::DefaultSections& table = file == IniFile::User ? state.userDefaults : state.gameDefaults;
    const std::string path = defaultCopyPath(state, file);
    // A failed read leaves the table empty, so every key gets "" until the path changes.
    if (table.readFrom != path) {
        table.readFrom = path;
        table.sectionOfKey.clear();
        FileText text = ReadFile(path);
        if (text.ok) {
            ConfigDocument copy;
            copy.load(std::move(text.text));
            std::string section;
            for (std::size_t i = 0; i < copy.lineCount(); ++i) {
                if (copy.kinds[i] == LineKind::Header)
                    section = copy.keys[i];
                else if (copy.kinds[i] == LineKind::KeyValue && !section.empty())
                    table.sectionOfKey.try_emplace(copy.keys[i], section);
            }
        }
    }
    const auto found = table.sectionOfKey.find(key);
    return found == table.sectionOfKey.end() ? std::string() : found->second;
}

} // namespace brevane
