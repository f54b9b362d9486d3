#pragma once
// Where the game is: the System folder the two files are read from and written to, and the game's
// program. The environment is passed in, never read here, so every path can be driven by tests.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brevane {

/// The registry entry the game's installer writes.
inline constexpr const char* kGameRegistryKey = "SOFTWARE\\Unreal Technology\\Installed Apps\\UT2004";
inline constexpr const char* kGameRegistryValue = "Folder";

/// The parts of the process environment that decide where to look. Unset and empty are the same.
struct LocateEnvironment {
    std::optional<std::string> brevaneGameDir; ///< BREVANE_GAME_DIR
    std::optional<std::string> winePrefix;     ///< WINEPREFIX
    std::optional<std::string> home;           ///< HOME
    std::optional<std::string> xdgDataHome;    ///< XDG_DATA_HOME

    /// The values of the running process; without HOME, the home folder of the user database.
    static LocateEnvironment fromProcess();
};

struct LocateOptions {
    std::optional<std::string> gameDir; ///< --game-dir: the installation folder that holds System/
    /// The installation folder (the one that holds System/) the user picked in a window, which the
    /// window remembers between runs; "" or nullopt when none.
    std::optional<std::string> rememberedFolder;
    LocateEnvironment environment;
    std::string programFolder; ///< the running program's folder; its Default/ holds the bundled copies
};

enum class InstallationSource {
    GameDirOption,
    GameDirVariable,
    Remembered,   ///< the folder the user picked in a window
    WineRegistry, ///< the registry: Windows' own, or a Wine prefix's (Steam's Proton prefix included)
    NativePort,   ///< ~/.ut2004/System, where the native ports (the community patch's too) keep the files
    Flatpak,      ///< the Flatpak build's ~/.var/app/com.epicgames.ut2004/.ut2004/System
    Steam,        ///< a Steam library's steamapps/common/Unreal Tournament 2004/System
    MacPort,      ///< ~/Library/Application Support/UT2004/System
    Sandbox
};

/// The Flatpak build's application id.
inline constexpr const char* kFlatpakGameId = "com.epicgames.ut2004";

/// One place that holds the game's two files.
struct Installation {
    std::string systemFolder; ///< ends with a separator
    InstallationSource source = InstallationSource::Sandbox;
    std::string foundBy;    ///< what found it, for the user ("the Wine registry of /home/me/.wine")
    std::string winePrefix; ///< the Wine prefix whose registry named it, else ""
    std::filesystem::file_time_type userIniWritten{}; ///< when its User.ini was last written
    bool remembered = false; ///< the folder the user picked (found here, or by another place too)
};

struct LocateResult {
    std::string SystemFolder;          ///< ends with a separator
    std::string InstalledSystemFolder; ///< the same folder; it survives File > New
    std::string GamePath;              ///< UT2004.exe in the System folder
    InstallationSource source = InstallationSource::Sandbox;
    /// The Wine prefix whose registry named the game (source WineRegistry), else "".
    std::string winePrefix;
    /// Nothing was found: SystemFolder is a sandbox made from the bundled default copies.
    bool sandbox = false;
    /// Every place looked at, in order, one readable line each (for the one message shown when
    /// nothing was found).
    std::vector<std::string> placesLooked;
    /// Set when the sandbox could not be made or filled; the paths are still set, except when no home
    /// folder is known at all: then they are empty and nothing may be read or written.
    std::string sandboxError;
    /// Every installation found, the one opened first (a folder given with --game-dir or
    /// BREVANE_GAME_DIR is listed first even when it does not hold the files yet).
    std::vector<Installation> installations;
};

/// Every place, in this order, whose System folder holds both User.ini and UT2004.ini, each folder
/// once: the remembered folder (marked `remembered`; when another place finds it too, that place's
/// source and words stay); on Windows the registry (both views); elsewhere the game's entry in the
/// registry of each Wine prefix ($WINEPREFIX, ~/.wine, then Steam's Proton prefix of the game,
/// steamapps/compatdata/13230/pfx, in each Steam library), the native ports' ~/.ut2004/System, the
/// Flatpak build's folder, steamapps/common/Unreal Tournament 2004/System in each Steam library
/// (~/.local/share/Steam, ~/.steam/steam and every library their steamapps/libraryfolders.vdf lists),
/// and ~/Library/Application Support/UT2004/System. Each place looked at is added to `placesLooked`.
std::vector<Installation> findInstallations(const LocateOptions& options, std::vector<std::string>& placesLooked);

/// Finds the installation to open: the --game-dir option, then BREVANE_GAME_DIR (both taken as given,
/// made absolute); else, of the installations found (findInstallations), the remembered folder when it
/// is one of them, else the one whose User.ini was written last (the game played last; the first in
/// order on a tie). When none is found, makes the sandbox $XDG_DATA_HOME/brevane/System/ (default
/// ~/.local/share/...) and copies the bundled User.ini and UT2004.ini into it, never overwriting files
/// a sandbox already has.
LocateResult locateInstallation(const LocateOptions& options);

/// The result of opening `installation` as found (its folders, game path, source and prefix), keeping
/// the list of installations of `from`.
LocateResult openedInstallation(const LocateResult& from, const Installation& installation);

/// The installation folder of a System folder: the one that holds it, as a window remembers it.
std::string installationFolderOf(const std::string& systemFolder);

/// The library folders a Steam libraryfolders.vdf lists (its "path" values, and the numbered values of
/// the older form that name a folder), in file order.
std::vector<std::string> steamLibrariesIn(const std::string& vdfText);

/// A file time as local time, "2026-12-13 01:02:03".
std::string localTimeText(std::filesystem::file_time_type time);

/// A Windows path (such as C:\UT2004) as a path under the Wine prefix, through its dosdevices drive
/// links; letter case of each folder is matched as Windows would. nullopt when the drive has no link
/// or the folder does not exist.
std::optional<std::string> winePathToLocal(const std::string& winePrefix, const std::string& windowsPath);

/// The text the program shows once when nothing was found: every place looked at and the sandbox.
std::string installationNotFoundMessage(const LocateResult& result);

} // namespace brevane
