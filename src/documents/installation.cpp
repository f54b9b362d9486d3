/*
 * Finds the game's installations and picks the one to open. findInstallations gathers System
 * folders that hold both User.ini and UT2004.ini, each canonical folder once, with the remembered
 * folder moved to the front. On Windows it asks the registry; elsewhere it reads Wine and Proton
 * prefix registries and then the usual home folders. locateInstallation then puts a folder named
 * on the command line or in the environment first, or else the one played most recently, and
 * builds the LocateResult from it. When nothing is found it prepares a sandbox of default copies.
 * placesLooked records every place tried, for installationNotFoundMessage.
 */
#include "documents/installation.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <tuple>

#include "documents/config_document.h"
#include "documents/read_file.h"
#include "documents/registry.h"
#include "platform/user_home.h"

namespace fs = std::filesystem;

namespace brevane {

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// An empty string is treated like an absent one, so an empty variable or option counts as unset.
std::optional<std::string> nonEmpty(const std::optional<std::string>& text) {
    if (text && !text->empty()) return text;
    return std::nullopt;
}

// An unset variable gives nullopt, while one that is set but empty gives "" for nonEmpty to
// filter.
std::optional<std::string> fromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::string withSeparator(std::string path) {
    // An empty path becomes a lone separator. A trailing '/' is accepted on every platform.
    if (path.empty() || (path.back() != '/' && path.back() != kSeparator)) path += kSeparator;
    return path;
}

// The child of `parent` called `name`, matching letter case as Windows does when the exact name is
// not there (an installation copied from Windows may say "system" or "SYSTEM").
std::optional<fs::path> childIgnoringCase(const fs::path& parent, const std::string& name) {
    std::error_code ec;
    // The exact name is tried first, and the folder is scanned only when it is missing. Any error
    // while reading the folder ends the scan with nullopt.
    if (fs::exists(parent / name, ec)) return parent / name;
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec))
        if (equalsIgnoreCase(it->path().filename().string(), name)) return it->path();
    return std::nullopt;
}

// The System folder of an installation folder: its own "System" child in whatever letter case it
// has, or "System" when there is none yet.
std::string systemFolderOf(const std::string& installationFolder) {
    std::string base = withSeparator(installationFolder);
    std::optional<fs::path> existing = childIgnoringCase(base, "System");
    // Without a System child the name "System" is used anyway, so the result can name a folder
    // that does not exist yet. A child that is found keeps its own letter case.
    std::string name = existing ? existing->filename().string() : "System";
    return withSeparator(base + name);
}

// A folder given on the command line is kept as an absolute path: it is shown to the user and every
// later save must land in the same place.
std::string absolute(const std::string& path) {
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    // If the path cannot be made absolute, it is returned as given.
    return ec ? path : full.string();
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// "SOFTWARE\Wow6432Node\..." for a key under SOFTWARE: where a 64-bit registry keeps a 32-bit
// program's entries.
std::string wow6432Form(const std::string& key) {
    std::size_t cut = key.find('\\');
    // Only the first backslash is split: "SOFTWARE\A\B" becomes "SOFTWARE\Wow6432Node\A\B". A key
    // without a backslash is returned unchanged.
    if (cut == std::string::npos) return key;
    return key.substr(0, cut + 1) + "Wow6432Node\\" + key.substr(cut + 1);
}

LocateResult found(LocateResult result, const std::string& systemFolder, InstallationSource source) {
    // Both folder fields get the same System folder, and the game program is taken to be inside
    // it; every other field of result is kept.
    result.SystemFolder = systemFolder;
    result.InstalledSystemFolder = systemFolder;
    result.GamePath = systemFolder + "UT2004.exe";
    result.source = source;
    return result;
}

bool holdsBothFiles(const std::string& systemFolder) {
    std::error_code ec;
    // Both must be regular files. An error counts as the file not being there.
    return fs::is_regular_file(systemFolder + "User.ini", ec) &&
           fs::is_regular_file(systemFolder + "UT2004.ini", ec);
}

/// Gathers the installations in order, each System folder once, however it was reached.
class Finds {
public:
    // The object keeps a reference to the caller's list, so that list must outlive it; only look
    // writes to the list.
    explicit Finds(std::vector<std::string>& places) : m_places(places) {}

    void look(const std::string& place) { m_places.push_back(place); }
    /// Adds the System folder when it holds both files and was not found before.
    void add(const std::string& systemFolder, InstallationSource source, std::string foundBy,
             std::string winePrefix = {}) {
        if (!holdsBothFiles(systemFolder)) return;
        std::error_code ec;
        // weakly_canonical folds links, "..", and trailing separators, so the same folder reached
        // two ways is kept once. On error, the text as given is the key.
        fs::path same = fs::weakly_canonical(systemFolder, ec);
        if (!m_seen.insert(ec ? systemFolder : same.string()).second) return;
        Installation found;
        found.systemFolder = systemFolder;
        found.source = source;
        found.foundBy = std::move(foundBy);
        found.winePrefix = std::move(winePrefix);
        // On error, last_write_time gives the minimum time, so that installation sorts as played
        // earliest.
        found.userIniWritten = fs::last_write_time(systemFolder + "User.ini", ec);
        m_found.push_back(std::move(found));
    }
    // This moves the list out, so call it once, after every add.
    std::vector<Installation> take() { return std::move(m_found); }

private:
    std::vector<std::string>& m_places;
    std::set<std::string> m_seen;
    std::vector<Installation> m_found;
};

#ifndef _WIN32
std::string homeFolder(const LocateEnvironment& env, const char* relative) {
    // This is called only when env.home holds a value.
    return (fs::path(*env.home) / relative).string();
}

// The game's entry in a Wine prefix's registry, when the folder it names has a System folder.
std::optional<std::string> fromWineRegistry(const std::string& prefix, std::vector<std::string>& places) {
    // The place is recorded before the lookup, whether or not anything turns up.
    places.push_back("the Wine registry " + withSeparator(prefix) + "system.reg, HKEY_LOCAL_MACHINE\\" +
                     kGameRegistryKey + " (also under Wow6432Node), value \"" + kGameRegistryValue + "\"");
    // The plain key is tried before its Wow6432Node form. The first one that names a folder with a
    // System folder wins; each failure is added to places.
    for (const std::string& key : {std::string(kGameRegistryKey), wow6432Form(kGameRegistryKey)}) {
        std::string folder =
            registryText(ReadWineRegistryValue(prefix, RegistryRoot::LocalMachine, key, kGameRegistryValue));
        if (folder.empty()) continue;
        std::optional<std::string> local = winePathToLocal(prefix, folder);
        if (local) {
            std::string system = systemFolderOf(*local);
            if (isFolder(system)) return system;
            places.push_back(system + " (registered as " + folder + ", no System folder)");
        } else {
            places.push_back(folder + " (registered, but not found under " + withSeparator(prefix) +
                             "dosdevices)");
        }
    }
    return std::nullopt;
}

// Steam's own folders and every library their lists name, each once.
std::vector<std::string> steamLibraries(const LocateEnvironment& env) {
    std::vector<std::string> libraries;
    std::set<std::string> seen;
    auto addLibrary = [&](const std::string& folder) {
        std::error_code ec;
        if (!isFolder(folder)) return false;
        // Libraries are known by their canonical path, so two roots that lead to the same folder
        // count once. A root that is not a folder is skipped along with its list.
        const fs::path same = fs::canonical(folder, ec);
        if (!seen.insert(ec ? folder : same.string()).second) return false;
        libraries.push_back(folder);
        return true;
    };
    for (const char* root : {".local/share/Steam", ".steam/steam"}) {
        const std::string folder = homeFolder(env, root);
        if (!addLibrary(folder)) continue;
        // A root's library list is read only when the root is newly added, so a root reached again
        // through a link adds no duplicates.
        const FileText list = ReadFile(folder + "/steamapps/libraryfolders.vdf");
        if (list.ok)
            for (const std::string& library : steamLibrariesIn(list.text))
                addLibrary(library);
    }
    return libraries;
}

// The places of a system without the registry, in order.
void findWithoutRegistry(const LocateEnvironment& env, Finds& finds, std::vector<std::string>& places) {
    // Prefixes are tried in this order: WINEPREFIX, then ~/.wine, then a Proton prefix in each
    // Steam library that has one.
    std::vector<std::pair<std::string, std::string>> prefixes; // folder, what it is
    if (auto prefix = nonEmpty(env.winePrefix)) prefixes.emplace_back(*prefix, "the Wine registry of " + *prefix);
    const bool home = nonEmpty(env.home).has_value();
    const std::vector<std::string> libraries = home ? steamLibraries(env) : std::vector<std::string>{};
    if (home) {
        prefixes.emplace_back(homeFolder(env, ".wine"), "the Wine registry of " + homeFolder(env, ".wine"));
        for (const std::string& library : libraries) {
            const std::string proton = library + "/steamapps/compatdata/13230/pfx";
            if (isFolder(proton)) prefixes.emplace_back(proton, "the registry of Steam's Proton prefix " + proton);
        }
    }
    std::set<std::string> prefixesSeen;
    for (const auto& [prefix, what] : prefixes) {
        // Prefixes are compared with a trailing separator, so the same text with or without one is
        // queried once.
        if (!prefixesSeen.insert(withSeparator(prefix)).second) continue;
        if (auto system = fromWineRegistry(prefix, places))
            finds.add(*system, InstallationSource::WineRegistry, what, prefix);
    }
    // Without a home folder, only the prefix named by WINEPREFIX is tried.
    if (!home) return;
    auto folder = [&](const std::string& system, InstallationSource source, const std::string& what) {
        // Each folder is recorded as looked at before add checks it for both files.
        finds.look(what + " " + system);
        finds.add(system, source, "the " + what);
    };
    folder(withSeparator(homeFolder(env, ".ut2004/System")), InstallationSource::NativePort, "native port folder");
    folder(withSeparator(homeFolder(env, ".var/app/com.epicgames.ut2004/.ut2004/System")),
           InstallationSource::Flatpak, "Flatpak build folder");
    for (const std::string& library : libraries)
        folder(systemFolderOf(library + "/steamapps/common/Unreal Tournament 2004"), InstallationSource::Steam,
               "Steam library folder");
    folder(withSeparator(homeFolder(env, "Library/Application Support/UT2004/System")),
           InstallationSource::MacPort, "macOS port folder");
}
#endif

// The installation to open of those found: the remembered one, else the one played last.
std::size_t chosenOf(const std::vector<Installation>& found) {
    // When there is a remembered installation it is first in the list, so it is chosen without
    // comparing times. Otherwise the latest User.ini write wins, and the earlier entry wins a tie.
    // The caller must pass a list that is not empty.
    if (found.front().remembered) return 0;
    std::size_t chosen = 0;
    for (std::size_t i = 1; i < found.size(); ++i)
        if (found[i].userIniWritten > found[chosen].userIniWritten) chosen = i;
    return chosen;
}

std::optional<std::string> sandboxDataHome(const LocateEnvironment& env) {
    // Relative values of XDG_DATA_HOME are to be ignored, like an unset one.
    if (auto xdg = nonEmpty(env.xdgDataHome); xdg && fs::path(*xdg).is_absolute()) return *xdg;
    if (auto home = nonEmpty(env.home)) return withSeparator(*home) + ".local" + kSeparator + "share";
    return std::nullopt;
}

void makeSandbox(LocateResult& result, const LocateOptions& options) {
    std::optional<std::string> dataHome = sandboxDataHome(options.environment);
    if (!dataHome) {
        result.sandboxError = "Neither XDG_DATA_HOME nor HOME is set, and the user database names no home folder.";
        return;
    }
    // Example: with HOME=/home/a and no XDG_DATA_HOME, this is
    // /home/a/.local/share/brevane/System/ (with the platform's separator).
    std::string system = withSeparator(withSeparator(withSeparator(*dataHome) + "brevane") + "System");
    // The result names the sandbox even if creating it fails below; sandboxError then says why.
    result = found(std::move(result), system, InstallationSource::Sandbox);
    result.sandbox = true;

    std::error_code ec;
    fs::create_directories(system, ec);
    if (ec) {
        result.sandboxError = system + ": " + ec.message();
        return;
    }
    const std::string defaults = withSeparator(withSeparator(options.programFolder) + "Default");
    // Copies come from Default/ in the program folder, and only the first copy error is kept.
    for (const char* name : {"User.ini", "UT2004.ini"}) {
        // The user's earlier edits in the sandbox stay.
        if (fs::exists(system + name, ec)) continue;
        fs::copy_file(defaults + name, system + name, fs::copy_options::skip_existing, ec);
        if (ec && result.sandboxError.empty()) result.sandboxError = defaults + name + ": " + ec.message();
    }
}

} // namespace

LocateEnvironment LocateEnvironment::fromProcess() {
    // Without HOME (a service, sudo, some launchers) the user database still knows the home folder;
    // guessing the working folder instead would edit whatever files happen to be there.
    std::optional<std::string> home = nonEmpty(fromEnv("HOME"));
    if (!home) home = homeFromUserDatabase();
    // The fields in order are the game folder variable, WINEPREFIX, the home folder, and
    // XDG_DATA_HOME.
    return LocateEnvironment{fromEnv("BREVANE_GAME_DIR"), fromEnv("WINEPREFIX"), home, fromEnv("XDG_DATA_HOME")};
}

std::optional<std::string> winePathToLocal(const std::string& winePrefix, const std::string& windowsPath) {
    // Only a path that starts with a drive letter and a colon can be mapped.
    if (windowsPath.size() < 2 || windowsPath[1] != ':' ||
        !std::isalpha(static_cast<unsigned char>(windowsPath[0])))
        return std::nullopt;
    // The drive link is looked up by its lower-case letter. Example: "C:\Games\UT" becomes
    // <prefix>/dosdevices/c: resolved, then Games and UT each matched ignoring case.
    const char drive[] = {static_cast<char>(std::tolower(static_cast<unsigned char>(windowsPath[0]))), ':', '\0'};
    std::error_code ec;
    fs::path base = fs::canonical(fs::path(winePrefix) / "dosdevices" / drive, ec);
    if (ec) return std::nullopt;

    std::size_t start = 2;
    // start <= size lets a path that ends in a separator finish with one empty part, which is
    // skipped. Both '\' and '/' separate parts.
    while (start <= windowsPath.size()) {
        std::size_t end = windowsPath.find_first_of("\\/", start);
        if (end == std::string::npos) end = windowsPath.size();
        std::string part = windowsPath.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        std::optional<fs::path> child = childIgnoringCase(base, part);
        // Any part that is missing makes the whole path unmappable.
        if (!child) return std::nullopt;
        base = *child;
    }
    return base.string();
}

std::vector<Installation> findInstallations(const LocateOptions& options, std::vector<std::string>& placesLooked) {
    Finds finds(placesLooked);
    std::optional<std::string> remembered;
    if (auto folder = nonEmpty(options.rememberedFolder)) {
        // The remembered folder is made absolute and turned into its System folder, and it is the
        // first place listed.
        remembered = systemFolderOf(absolute(*folder));
        finds.look("the folder picked in Brevane " + *remembered);
    }
#ifdef _WIN32
    finds.look(std::string("the registry HKEY_LOCAL_MACHINE\\") + kGameRegistryKey +
               " (also under Wow6432Node), value \"" + kGameRegistryValue + "\"");
    for (const std::string& key : {std::string(kGameRegistryKey), wow6432Form(kGameRegistryKey)}) {
        std::string folder = registryText(ReadRegistryValue(RegistryRoot::LocalMachine, key, kGameRegistryValue));
        // Both registry views are added under the same source; Finds drops the second when it
        // names the same folder.
        if (!folder.empty()) finds.add(systemFolderOf(folder), InstallationSource::WineRegistry, "the registry");
    }
#else
    findWithoutRegistry(options.environment, finds, placesLooked);
#endif
    std::vector<Installation> found = finds.take();
    // A remembered folder that lacks either file is left out, and the list is returned as found.
    if (!remembered || !holdsBothFiles(*remembered)) return found;
    // The picked folder comes first. Found elsewhere too, it keeps what found it there: Play starts
    // the Flatpak build through flatpak whichever way it was reached.
    std::error_code ec;
    const fs::path same = fs::weakly_canonical(*remembered, ec);
    auto at = std::find_if(found.begin(), found.end(), [&](const Installation& other) {
        std::error_code otherError;
        return fs::weakly_canonical(other.systemFolder, otherError) == same;
    });
    // When no other route found the folder, it is added as Remembered.
    if (at == found.end()) {
        Installation picked;
        picked.systemFolder = *remembered;
        picked.source = InstallationSource::Remembered;
        picked.foundBy = "the folder picked in Brevane";
        picked.userIniWritten = fs::last_write_time(*remembered + "User.ini", ec);
        at = found.insert(found.begin(), std::move(picked));
    }
    at->remembered = true;
    // rotate moves just that entry to the front and keeps the others in their order.
    std::rotate(found.begin(), at, at + 1);
    return found;
}

LocateResult locateInstallation(const LocateOptions& options) {
    LocateResult result;
    const LocateEnvironment& env = options.environment;
    std::vector<Installation> installations = findInstallations(options, result.placesLooked);

    std::optional<Installation> given;
    for (const auto& [dir, source, words] :
         {std::tuple{options.gameDir, InstallationSource::GameDirOption, "--game-dir"},
          std::tuple{env.brevaneGameDir, InstallationSource::GameDirVariable, "BREVANE_GAME_DIR"}}) {
        // --game-dir wins over BREVANE_GAME_DIR: once given is set, the second entry is skipped. A
        // named folder is not checked for the two files.
        if (given || !nonEmpty(dir)) continue;
        given.emplace();
        given->systemFolder = systemFolderOf(absolute(*dir));
        given->source = source;
        given->foundBy = words;
    }
    if (given) {
        std::error_code ec;
        given->userIniWritten = fs::last_write_time(given->systemFolder + "User.ini", ec);
        // The folder named is the one opened; found elsewhere too, it is listed once.
        const fs::path same = fs::weakly_canonical(given->systemFolder, ec);
        std::erase_if(installations, [&](const Installation& other) {
            std::error_code otherError;
            return fs::weakly_canonical(other.systemFolder, otherError) == same;
        });
        installations.insert(installations.begin(), *given);
    } else if (!installations.empty()) {
        // The one opened comes first; the others keep their order.
        const auto chosen = installations.begin() + static_cast<std::ptrdiff_t>(chosenOf(installations));
        // Example: with write times t1, t3, t2, the second entry is chosen and the order becomes
        // second, first, third.
        std::rotate(installations.begin(), chosen, chosen + 1);
    }
    // The sandbox is made only when no installation is named or found.
    if (installations.empty()) {
        makeSandbox(result, options);
        return result;
    }
    // installations is assigned after openedInstallation, so the result holds the reordered list
    // with the opened one first.
    result = openedInstallation(result, installations.front());
    result.installations = std::move(installations);
    return result;
}

LocateResult openedInstallation(const LocateResult& from, const Installation& installation) {
    // Starting from `from` keeps placesLooked. The sandbox flag and error are then cleared, so
    // opening a real installation after a sandbox drops them.
    LocateResult result = found(from, installation.systemFolder, installation.source);
    result.winePrefix = installation.winePrefix;
    result.sandbox = false;
    result.sandboxError.clear();
    return result;
}

std::string installationFolderOf(const std::string& systemFolder) {
    fs::path system(systemFolder);
    // Example: "/g/UT/System/" has no filename, so it becomes "/g/UT/System" first, giving
    // "/g/UT". Without the trailing separator, one parent step gives the same result.
    if (!system.has_filename()) system = system.parent_path(); // a trailing separator
    return system.parent_path().string();
}

// Each line's quoted words are read. A line with exactly two words names a library when the first
// is "path" in any case, or all digits, and the second contains a separator. Example: "path"
// "/data/lib" gives /data/lib, while "10" "4096" is skipped.
std::vector<std::string> steamLibrariesIn(const std::string& vdfText) {
    std::vector<std::string> libraries;
    std::size_t start = 0;
    while (start < vdfText.size()) {
        std::size_t end = vdfText.find('\n', start);
        if (end == std::string::npos) end = vdfText.size();
        // The quoted words of the line, with the file's escapes undone.
        std::vector<std::string> words;
        for (std::size_t i = start; i < end; ++i) {
            if (vdfText[i] != '"') continue;
            std::string word;
            for (++i; i < end && vdfText[i] != '"'; ++i) {
                // A backslash keeps the next character as it is, so two backslashes become one. A
                // quote left open ends at the end of the line.
                if (vdfText[i] == '\\' && i + 1 < end) ++i;
                word += vdfText[i];
            }
            words.push_back(std::move(word));
        }
        // A last line without a newline is still read, and empty lines give no words.
        start = end + 1;
        if (words.size() != 2) continue;
        const bool numbered = !words[0].empty() && std::all_of(words[0].begin(), words[0].end(),
                                                               [](unsigned char c) { return std::isdigit(c); });
        // An app's size is numbered too, but holds no folder separator.
        if ((equalsIgnoreCase(words[0], "path") || numbered) && words[1].find_first_of("/\\") != std::string::npos)
            libraries.push_back(words[1]);
    }
    return libraries;
}

std::string localTimeText(fs::file_time_type time) {
    // The file clock's time is converted to system time, then to local calendar time.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(time));
    std::tm local{};
#ifdef _WIN32
    local = *std::localtime(&seconds); // the Windows C library keeps its result per thread
#else
    localtime_r(&seconds, &local);
#endif
    char text[32];
    // The text is 19 characters plus the terminator, which fits in 32.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string installationNotFoundMessage(const LocateResult& result) {
    std::string text = "Brevane could not find Unreal Tournament 2004. It looked at:\n";
    for (const std::string& place : result.placesLooked)
        text += "  " + place + "\n";
    text += "\nStart Brevane with --game-dir DIR, or set BREVANE_GAME_DIR, to name the game's folder "
            "(the one that holds System).\n";
    // An empty SystemFolder means no sandbox folder could be named. A SystemFolder with an error
    // means the default copies failed in part or in full.
    if (result.SystemFolder.empty())
        text += "\nBrevane has no folder for copies of the default settings: " + result.sandboxError +
                "\nIt edits nothing until File > Open picks the game's User.ini.";
    else if (result.sandboxError.empty())
        text += "\nBrevane now edits copies of the default settings in " + result.SystemFolder;
    else
        text += "\nBrevane could not prepare copies of the default settings: " + result.sandboxError;
    return text;
}

} // namespace brevane
