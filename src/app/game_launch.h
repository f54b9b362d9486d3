#pragma once
// Play > Play UT2004: which program starts the game that was found, checked before the window closes.
// The game under Wine is UT2004.exe, started through `wine` with its own prefix; the native Linux port
// has a start program of its own, found on the PATH or in its usual install folders.
#include <optional>
#include <string>
#include <vector>

#include "documents/installation.h"
#include "toolkit/services.h"

namespace brevane {

/// What the search looks at; the environment is passed in, so tests can drive every path.
struct GameSearch {
    std::string GamePath;                   ///< UT2004.exe in the installation's System folder
    std::string winePrefix;                 ///< the prefix whose registry named the game, or ""
    std::string gameDir;                    ///< the folder given with --game-dir or BREVANE_GAME_DIR, or ""
    std::string pathVariable;               ///< PATH: folders separated by ':'
    std::vector<std::string> nativeFolders; ///< the port's usual install folders, in order
};

/// The search for the installation found at start: its GamePath, its Wine prefix, the folder given
/// with --game-dir or BREVANE_GAME_DIR, the PATH and the usual folders under `home`.
GameSearch gameSearchFor(const LocateResult& found, const std::optional<std::string>& home,
                         const std::string& pathVariable);

/// The native port's usual install folders: /usr/local/games/ut2004, /opt/ut2004 and, when a home is
/// known, ~/ut2004.
std::vector<std::string> nativeInstallFolders(const std::optional<std::string>& home);

/// The Wine prefix a path lies in: the folder holding the "drive_c" the path passes through, or "".
std::string winePrefixOf(const std::string& path);

struct FoundGame {
    std::optional<tk::LaunchRequest> command; ///< nullopt: nothing that could start the game was found
    std::vector<std::string> placesLooked;    ///< one readable line per place, in order
};

/// Finds the program that starts the game. A UT2004.exe at GamePath is started directly on Windows
/// and elsewhere through `wine` from the PATH, with WINEPREFIX set to the prefix the game lies in
/// (the registry's, or the one around GamePath). Otherwise the native port's start program: in the
/// --game-dir folder first (the user named it), then `ut2004` on the PATH, then in each usual install
/// folder: its `ut2004` launcher, System/ut2004-bin-linux-amd64 or System/ut2004-bin. Only regular
/// files that may be executed count.
FoundGame findGame(const GameSearch& search);

/// The message of a Play that found nothing: where it looked and how to point the editor at the game.
std::string gameNotFoundMessage(const FoundGame& found);

} // namespace brevane
