#pragma once
// Play > Play UT2004: which program starts the game that was found, checked before the window closes.
// The game under Wine is UT2004.exe, started through `wine` with its own prefix; the native ports have
// a start program of their own, found on the PATH or in their usual install folders; the Flatpak build
// is started through flatpak.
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
    bool flatpak = false;                   ///< the installation is the Flatpak build's
    bool arm64 = kArm64;                    ///< the machine runs arm64 programs (SystemARM64/)

#if defined(__aarch64__) || defined(_M_ARM64)
    static constexpr bool kArm64 = true;
#else
    static constexpr bool kArm64 = false;
#endif
};

/// The search for the installation found at start: its GamePath, its Wine prefix, the folder given
/// with --game-dir or BREVANE_GAME_DIR, whether it is the Flatpak build, the PATH and the usual
/// folders of `environment`.
GameSearch gameSearchFor(const LocateResult& found, const LocateEnvironment& environment,
                         const std::string& pathVariable);

/// The native ports' usual install folders: /usr/local/games/ut2004, /opt/ut2004 and, when a home is
/// known, ~/ut2004 and the community patch's $XDG_DATA_HOME/OldUnreal/UT2004 (by default
/// ~/.local/share/OldUnreal/UT2004).
std::vector<std::string> nativeInstallFolders(const LocateEnvironment& environment);

/// The Wine prefix a path lies in: the folder holding the "drive_c" the path passes through, or "".
std::string winePrefixOf(const std::string& path);

struct FoundGame {
    std::optional<tk::LaunchRequest> command; ///< nullopt: nothing that could start the game was found
    std::vector<std::string> placesLooked;    ///< one readable line per place, in order
};

/// Finds the program that starts the game. The Flatpak build is started as `flatpak run
/// com.epicgames.ut2004`, flatpak from the PATH. A UT2004.exe at GamePath is started directly on
/// Windows and elsewhere through `wine` from the PATH, with WINEPREFIX set to the prefix the game lies
/// in (the registry's, or the one around GamePath). Otherwise a native port's start program: in the
/// --game-dir folder first (the user named it), then `ut2004` on the PATH, then in each usual install
/// folder: its `ut2004` launcher, the community patch's SystemARM64/UT2004 (on arm64 only) or
/// System/UT2004, System/ut2004-bin-linux-amd64 or System/ut2004-bin. Only regular files that may be
/// executed count.
FoundGame findGame(const GameSearch& search);

/// The message of a Play that found nothing: where it looked and how to point the editor at the game.
std::string gameNotFoundMessage(const FoundGame& found);

} // namespace brevane
