#include "cli/where_command.h"

#include <ostream>

#include "cli/commands.h"

namespace brevane::cli {

namespace {

std::string sourceText(InstallationSource source) {
    switch (source) {
    case InstallationSource::GameDirOption:
        return "--game-dir";
    case InstallationSource::GameDirVariable:
        return "BREVANE_GAME_DIR";
#ifdef _WIN32
    case InstallationSource::WineRegistry:
        return "the registry";
#else
    case InstallationSource::WineRegistry:
        return "the Wine registry";
#endif
    case InstallationSource::NativePort:
        return "the native port's folder";
    case InstallationSource::Sandbox:
        return "nothing (sandbox)";
    }
    return "";
}

} // namespace

int where(const std::vector<std::string>& options, const LocateEnvironment& environment,
          const std::string& programFolder, std::ostream& out, std::ostream& err) {
    LocateOptions locate;
    locate.environment = environment;
    locate.programFolder = programFolder;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == "--game-dir" && i + 1 < options.size()) {
            locate.gameDir = options[++i];
        } else {
            err << "brevane-cli: where: unknown argument " << options[i] << "\n" << usage();
            return 2;
        }
    }
    // Paths are printed as the system gives them, not as settings text.
    const LocateResult found = locateInstallation(locate);
    if (found.sandbox) {
        err << "brevane-cli: " << installationNotFoundMessage(found) << "\n";
        return 1;
    }
    out << "System folder: " << found.SystemFolder << "\n"
        << "Game: " << found.GamePath << "\n"
        << "Found through: " << sourceText(found.source) << "\n";
    return 0;
}

} // namespace brevane::cli
