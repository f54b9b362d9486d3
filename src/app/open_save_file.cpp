/*
 * Wraps the file dialog service for .ini files and works out the folder of a picked file. Both
 * dialogs return an empty string when there is no service or it throws a std::exception.
 * folderOfChosenIniFile accepts a name only if it contains User.ini or UT2004.ini, ignoring case.
 */
#include "app/open_save_file.h"

#include <exception>
#include <string_view>

#include "documents/ignore_case.h"

namespace brevane {

std::string OpenFileDialog(tk::FileDialogService* files, const std::string& initialDir) {
    if (!files) return {};
    try {
        return files->openFile(kIniFileFilter, "ini", initialDir);
    } catch (const std::exception&) {
        return {};
    }
}

std::string SaveFileDialog(tk::FileDialogService* files, const std::string& initialDir) {
    if (!files) return {};
    try {
        return files->saveFile(kIniFileFilter, "ini", initialDir);
    } catch (const std::exception&) {
        return {};
    }
}

namespace {
bool containsIgnoringCase(std::string_view text, std::string_view name) {
    // Tries every start position at which the name still fits inside the text.
    for (std::size_t s = 0; s + name.size() <= text.size(); ++s)
        if (equalsIgnoreCase(text.substr(s, name.size()), name)) return true;
    return false;
}
} // namespace

std::optional<std::string> folderOfChosenIniFile(const std::string& chosen) {
#ifdef _WIN32
    const std::size_t slash = chosen.find_last_of("/\\");
#else
    const std::size_t slash = chosen.rfind('/');
#endif
    const std::string_view name = std::string_view(chosen).substr(slash == std::string::npos ? 0 : slash + 1);
    if (!containsIgnoringCase(name, "User.ini") && !containsIgnoringCase(name, "UT2004.ini")) return std::nullopt;
    // The folder keeps its trailing separator: "C:/UT/System/user.ini.bak" gives "C:/UT/System/".
    return chosen.substr(0, slash == std::string::npos ? 0 : slash + 1);
}

} // namespace brevane
