/*
 * Finds the folder that holds the program's own data, starting from the running program's folder.
 * The program folder wins when it has a Default subfolder. Otherwise the build's relative data
 * folder is used when that folder has one. Otherwise it falls back to the program folder. Any
 * result that is not empty ends with a separator.
 */
#include "documents/data_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace brevane {

namespace {

std::string withSeparator(std::string folder) {
    // An empty folder stays empty. A trailing '/' counts as a separator on every platform.
    if (!folder.empty() && folder.back() != '/' &&
        folder.back() != static_cast<char>(fs::path::preferred_separator))
        folder += static_cast<char>(fs::path::preferred_separator);
    return folder;
}

bool holdsDefaults(const fs::path& folder) {
    std::error_code ec;
    // A missing or unreadable folder counts as not holding the defaults; no exception is thrown.
    return fs::is_directory(folder / "Default", ec);
}

} // namespace

std::string findDataFolder(const std::string& programFolder, const std::string& dataFromProgram) {
    if (holdsDefaults(programFolder) || dataFromProgram.empty()) return withSeparator(programFolder);
    const fs::path installed = (fs::path(programFolder) / dataFromProgram).lexically_normal();
    if (holdsDefaults(installed)) return withSeparator(installed.string());
    return withSeparator(programFolder);
}

std::string findDataFolder(const std::string& programFolder) {
#ifdef BREVANE_DATA_FROM_PROGRAM
    return findDataFolder(programFolder, BREVANE_DATA_FROM_PROGRAM);
#else
    return findDataFolder(programFolder, "");
#endif
}

} // namespace brevane
