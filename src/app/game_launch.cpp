/*
 * Decides which command starts the game that was found. findGame tries, in a fixed order, the
 * Flatpak build through flatpak, the Windows program directly or through wine, and then a native
 * port's start program: in the given game folder, then on the PATH, then in the usual install
 * folders. It returns at the first runnable regular file, and records the places it tries in
 * placesLooked, which gameNotFoundMessage turns into the user's message. gameSearchFor builds that
 * search from the located installation, with nativeInstallFolders and winePrefixOf supplying
 * folders and the prefix.
 */
#include "app/game_launch.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace brevane {

namespace {

// On Windows any regular file counts; elsewhere at least one of the owner, group or others execute
// bits must be set. A status error, such as a missing file, gives false instead of throwing.
bool isExecutableFile(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status)) return false;
#ifdef _WIN32
    return true;
#else
    return (status.permissions() & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) !=
           fs::perms::none;
#endif
}

// An empty path is refused before the file system is asked; the error-code overload turns an
// unreadable path into false.
bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

// Walks the ':'-separated entries in order and returns the first folder's `name` that is
// executable. The `<=` also visits a trailing empty entry, which is then skipped. Example:
// "/bin::/usr/bin" with "wine" checks /bin/wine, skips the empty entry, then checks /usr/bin/wine.
std::optional<std::string> onPath(const std::string& name, const std::string& pathVariable) {
    std::size_t start = 0;
    while (start <= pathVariable.size()) {
        std::size_t end = pathVariable.find(':', start);
        if (end == std::string::npos) end = pathVariable.size();
        const std::string folder = pathVariable.substr(start, end - start);
        start = end + 1;
        // An empty entry means the working folder, which is never where the game is.
        if (folder.empty()) continue;
        const fs::path candidate = fs::path(folder) / name;
        if (isExecutableFile(candidate)) return candidate.string();
    }
    return std::nullopt;
}

// The ports' start programs inside one install folder, best first: the launcher, the community
// patch's program for this machine, then the last official patch's.
std::optional<std::string> nativeIn(const std::string& folder, bool arm64, std::vector<std::string>& places) {
    // On arm64 the SystemARM64 program is inserted second, right after the launcher. Every
    // candidate is recorded before it is checked, so a failed search lists them all.
    std::vector<const char*> names = {"ut2004", "System/UT2004", "System/ut2004-bin-linux-amd64",
                                      "System/ut2004-bin"};
    if (arm64) names.insert(names.begin() + 1, "SystemARM64/UT2004");
    for (const char* name : names) {
        const fs::path candidate = fs::path(folder) / name;
        places.push_back(candidate.string());
        if (isExecutableFile(candidate)) return candidate.string();
    }
    return std::nullopt;
}

// Only the program is set; arguments and environment stay empty.
tk::LaunchRequest programAlone(const std::string& program) {
    tk::LaunchRequest request;
    request.program = program;
    return request;
}

} // namespace

GameSearch gameSearchFor(const LocateResult& found, const LocateEnvironment& environment,
                         const std::string& pathVariable) {
    GameSearch search;
    search.GamePath = found.GamePath;
    search.winePrefix = found.winePrefix;
    // gameDir is filled only when the user named the folder; any other source leaves it "", and
    // findGame then skips that step.
    const bool given =
        found.source == InstallationSource::GameDirOption || found.source == InstallationSource::GameDirVariable;
    // The folder that holds System/: the System folder without its trailing separator, one up.
    if (given) search.gameDir = fs::path(found.InstalledSystemFolder).parent_path().parent_path().string();
    search.pathVariable = pathVariable;
    search.nativeFolders = nativeInstallFolders(environment);
    search.flatpak = found.source == InstallationSource::Flatpak;
    return search;
}

// The two system-wide folders always come first; without a non-empty home they are all that is
// returned. Example: home "/home/a" with XDG_DATA_HOME unset adds /home/a/ut2004 and
// /home/a/.local/share/OldUnreal/UT2004.
std::vector<std::string> nativeInstallFolders(const LocateEnvironment& environment) {
    std::vector<std::string> folders = {"/usr/local/games/ut2004", "/opt/ut2004"};
    const std::optional<std::string>& home = environment.home;
    if (!home || home->empty()) return folders;
    folders.push_back((fs::path(*home) / "ut2004").string());
    // The community patch's installer puts the game under the user's data folder; a relative
    // XDG_DATA_HOME counts as unset.
    const std::optional<std::string>& data = environment.xdgDataHome;
    const fs::path dataHome =
        data && fs::path(*data).is_absolute() ? fs::path(*data) : fs::path(*home) / ".local" / "share";
    folders.push_back((dataHome / "OldUnreal" / "UT2004").string());
    return folders;
}

// Climbs from the path through its parents, so the nearest "drive_c" wins. Example:
// "/home/a/.wine/drive_c/Games/System/UT2004.exe" gives "/home/a/.wine"; a path without one gives
// "".
std::string winePrefixOf(const std::string& path) {
    for (fs::path p = fs::path(path); p.has_relative_path(); p = p.parent_path())
        if (p.filename() == "drive_c") return p.parent_path().string();
    return {};
}

// Each step returns at its first success; when every step fails, command stays nullopt and
// placesLooked says why.
FoundGame findGame(const GameSearch& search) {
    FoundGame found;
#ifndef _WIN32
    if (search.flatpak) {
        // The sandboxed game is started by its application id; its files are not programs to run.
        if (auto flatpak = onPath("flatpak", search.pathVariable)) {
            tk::LaunchRequest request = programAlone(*flatpak);
            request.arguments = {"run", kFlatpakGameId};
            found.command = request;
            return found;
        }
        found.placesLooked.push_back(std::string("flatpak on the PATH, to run ") + kFlatpakGameId);
    }
#endif
    // A prefix the registry named wins over one derived from GamePath; WINEPREFIX is set only when
    // one of them is non-empty.
    if (isFile(search.GamePath)) {
#ifdef _WIN32
        found.command = programAlone(search.GamePath);
        return found;
#else
        // A Windows program: Wine starts it, in the prefix it was installed into, so it finds its
        // registry and drives.
        if (auto wine = onPath("wine", search.pathVariable)) {
            tk::LaunchRequest request = programAlone(*wine);
            request.arguments = {search.GamePath};
            const std::string prefix =
                search.winePrefix.empty() ? winePrefixOf(search.GamePath) : search.winePrefix;
            if (!prefix.empty()) request.environment.emplace_back("WINEPREFIX", prefix);
            found.command = request;
            return found;
        }
        found.placesLooked.push_back("wine on the PATH, to start " + search.GamePath);
#endif
    } else {
        // A missing GamePath is itself listed as a place looked.
        found.placesLooked.push_back(search.GamePath);
    }
#ifndef _WIN32
    // The folder the user named is searched before the PATH and the usual folders.
    if (!search.gameDir.empty())
        if (auto program = nativeIn(search.gameDir, search.arm64, found.placesLooked)) {
            found.command = programAlone(*program);
            return found;
        }
    // Recorded before the lookup, so it is listed whether or not the lookup finds it.
    found.placesLooked.push_back("ut2004 on the PATH");
    if (auto program = onPath("ut2004", search.pathVariable)) {
        found.command = programAlone(*program);
        return found;
    }
    for (const std::string& folder : search.nativeFolders)
        if (auto program = nativeIn(folder, search.arm64, found.placesLooked)) {
            found.command = programAlone(*program);
            return found;
        }
#endif
    return found;
}

// One indented line per place, in search order, then the ways to point the editor at the game.
std::string gameNotFoundMessage(const FoundGame& found) {
    std::string text = "Brevane could not find the game's program. It looked at:\n";
    for (const std::string& place : found.placesLooked)
        text += "  " + place + "\n";
    text += "\nStart Brevane with --game-dir DIR, or set BREVANE_GAME_DIR, to name the game's folder (the one "
            "that holds System), or put the game's ut2004 start program on the PATH.";
    return text;
}

} // namespace brevane
